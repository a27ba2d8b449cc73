/*
 * Builds the clinic report of a diary and saves it as a PDF. saveClinicReport picks the folder and
 * the name and turns the outcome into a message for the user; it calls writeClinicReport, which
 * makes the document, has composeClinicReport fill it and then writes it out. Composing reads the
 * database and only adds blocks, so the file is not opened until doc.write runs. A storage error
 * travels up as an exception, a failure to write as false.
 */
#include "screens/reports/clinic/ClinicReport.h"
#include "app/DateTexts.h"

#include "assets/Palette.h"

#include "app/AppState.h"
#include "app/Baselines.h"
#include "app/VayloDiary.h"
#include "platform/Documents.h"
#include "screens/reports/ReportUnits.h"
#include "screens/reports/clinic/ClinicDocument.h"
#include "storage/DiaryDatabase.h"
#include "storage/StorageError.h"
#include "storage/Encodings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <set>

namespace vaylo {

namespace {

// A calculated baseline needs this many recorded days, as on the home screen.
constexpr int kBaselineDays = 7;

QString dateInWords(const QDate &date)
{
    return date.isValid() ? dates::dayMonthYear(date) : QString();
}

QString percent(int value)
{
    // A value outside the range is printed as the nearest end: 120 gives 100%.
    return QStringLiteral("%1%").arg(std::clamp(value, 0, 100));
}

} // namespace

QPageSize clinicPageSize(const QLocale &locale)
{
    // Only the US system gets Letter; the British imperial one gets A4, like the metric system.
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

QString clinicReportTitle(const QDate &startDate)
{
    return QStringLiteral("Vaylo Diary report, %1").arg(dateInWords(startDate));
}

QString clinicReportStem(const QDate &startDate, const QDateTime &made)
{
    const QString start = startDate.isValid() ? startDate.toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("undated");
    // A dot parts hours and minutes because Windows allows no colon in a file name.
    return QStringLiteral("Vaylo Diary report %1, made %2").arg(start, made.toString(QStringLiteral("yyyy-MM-dd HH.mm")));
}

QString calculatedBaselineSentence(std::optional<int> tenths, int recordedDays)
{
    // Only whether there is a value matters here; the number itself is shown in the table above
    // this sentence.
    if (!tenths) {
        return QStringLiteral("There is no calculated baseline yet: it needs at least %1 recorded days, and %2 %3 "
                              "been recorded so far.")
            .arg(kBaselineDays)
            .arg(recordedDays)
            .arg(recordedDays == 1 ? QStringLiteral("has") : QStringLiteral("have"));
    }
    return QStringLiteral("The calculated baseline was worked out from the %1 recorded days: the average activity of "
                          "their waking half-hours, raised or lowered by the change between the last two days and by "
                          "how much Exhaustion rose or fell on the last day, then averaged with the estimated "
                          "baseline.")
        .arg(recordedDays);
}

void composeClinicReport(ClinicDocument &doc, const ReportSource &source, const QDateTime &made)
{
    const ReportedDiary &diary = source.diary;
    DiaryDatabase &db = source.db();
    const std::vector<DayRecord> records = db.dayRecordsInStoredOrder(diary.diaryNumber);
    std::set<int> recordedDays;
    for (const DayRecord &r : records) {
        // Two records of the same day count once. Days outside the chart's range are left out, so
        // they cannot stretch the number of days below either.
        if (r.dateRecorded >= 1 && r.dateRecorded <= source.lastChartDay())
            recordedDays.insert(r.dateRecorded);
    }
    // The set is sorted, so rbegin() is the latest recorded day. With records on days 1, 2 and 5
    // and a lastDay of 4, days is 5 and the report says "3 of 5 days recorded".
    const int days = std::max(diary.lastDay, recordedDays.empty() ? 0 : *recordedDays.rbegin());

    doc.title(QStringLiteral("Vaylo Diary"));
    doc.paragraph(QStringLiteral("Activity diary"), 14, ClinicDocument::kMuted, true);
    // Day 1 is the start date itself: 5 days from 1 March end on 5 March. The max keeps a diary
    // without days from ending before it starts.
    const QDate last = diary.startDate.addDays(std::max(days, 1) - 1);
    if (diary.startDate.isValid()) {
        doc.paragraph(days > 1 ? QStringLiteral("From %1 to %2").arg(dateInWords(diary.startDate), dateInWords(last))
                               : QStringLiteral("From %1").arg(dateInWords(diary.startDate)),
                      12, ClinicDocument::kText, true);
    }
    doc.paragraph(QStringLiteral("%1 of %2 days recorded").arg(recordedDays.size()).arg(days), 12);
    doc.paragraph(QStringLiteral("Report made on %1 at %2.")
                      .arg(dateInWords(made.date()), dates::clockTime(made.time())),
                  9, ClinicDocument::kMuted);

    // The baselines: the user's own estimate when the diary was set up, and the one worked out
    // from the records.
    std::optional<int> estimate = diary.estimatedBaseline;
    // The stored setting is asked only when the diary carries no estimate. Being optional, an
    // estimate of 0 stays distinct from none at all.
    if (!estimate) {
        if (const auto stored = db.estimatedBaselineSetting(diary.diaryNumber))
            estimate = encodings::parseInteger(*stored);
    }
    BaselineInput in;
    in.days = baselineDays(records);
    in.sleepPerNight = diary.sleepPerNight;
    // The 0 is a mere filler: without an estimate calculateBaseline is not called, and the table
    // shows "Not set" and "None yet".
    in.estimatedBaseline = estimate.value_or(0);
    in.minimumDays = kBaselineDays;
    const std::optional<int> calculated = estimate ? calculateBaseline(in) : std::nullopt;
    doc.heading(QStringLiteral("Baseline"));
    doc.paragraph(QStringLiteral("The share of full activity that can be sustained: the diary keeper's own estimate, and the "
                                 "one worked out from the recorded days."));
    // The estimate is already in percent, while the calculated baseline is in tenths: 4 is printed
    // as 40%.
    doc.table({{QStringLiteral("Estimated baseline"), QStringLiteral("Calculated baseline")},
               {estimate ? percent(*estimate) : QStringLiteral("Not set"),
                calculated ? percent(*calculated * 10) : QStringLiteral("None yet")}},
              {0.5, 0.5});
    doc.paragraph(calculatedBaselineSentence(calculated, int(records.size())));

    // Two passes over the units put all the summaries ahead of the first unit's full pages. Both
    // apply the same test, so a unit that is not offered appears in neither.
    for (const auto &unit : reportUnits()) {
        if (unit->offered(diary))
            unit->printSummary(doc, source);
    }
    for (const auto &unit : reportUnits()) {
        if (unit->offered(diary))
            unit->printPages(doc, source);
    }
}

SavedClinicReport saveClinicReport(const ReportSource &source)
{
    static const QString notSaved = QStringLiteral(
        "The clinic report was not saved. Please check that your device has space for documents, then try again.");
    static const QString notRead = QStringLiteral(
        "Your diary could not be read just now. Nothing has been changed. Please try again in a moment.");
    VayloDiary &app = source.app;
    const QString folder = app.paths().documentsFolder();
    // Taken once, so that the file's name and the text of the report give the same time.
    const QDateTime made = app.clock().now();
    if (!documents::ensureFolder(folder))
        return {QString(), notSaved};
    const QString path = documents::freePath(folder, clinicReportStem(source.diary.startDate, made), QStringLiteral("pdf"));
    try {
        // False means the file could not be written, a StorageError that the diary could not be
        // read, so the two get different messages. Other exceptions pass through to the caller.
        if (!writeClinicReport(path, source, made)) {
            QFile::remove(path);   // a file cut short helps nobody
            return {QString(), notSaved};
        }
    } catch (const StorageError &) {
        QFile::remove(path);
        return {QString(), notRead};
    }
    const QString where = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    const QString name = QFileInfo(path).fileName();
    // Failing to open the file does not undo the saving: the path is returned either way, and only
    // an empty path means that nothing was saved.
    if (app.launcher().openUrl(QUrl::fromLocalFile(path)))
        return {path, QStringLiteral("Your clinic report is saved as \"%1\" in %2.").arg(name, where)};
    return {path, QStringLiteral("Your clinic report is saved as \"%1\" in %2. It could not be opened here: please "
                                 "open it from that folder.")
                      .arg(name, where)};
}

bool writeClinicReport(const QString &file, const ReportSource &source, const QDateTime &made, const QLocale &locale)
{
    // Paper is light whatever the theme on screen.
    const PrintedColours printed;
    // The paint functions stored while composing run only inside doc.write, so `printed` has to
    // last until then; as a local declared before doc it lives to the end of this function.
    ClinicDocument doc(clinicPageSize(locale));
    composeClinicReport(doc, source, made);
    return doc.write(file, clinicReportTitle(source.diary.startDate));
}

} // namespace vaylo
