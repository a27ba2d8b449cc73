// The clinic report, read back from the PDF as a clinician's viewer reads it (poppler's pdftotext
// and pdfinfo): its summary figures against figures worked out here from the same records, its
// paper size by region, its page numbers and title, an archived diary's own report, and the
// button's pop-up, file and viewer.
#include "analysis/ActivityLevel.h"
#include "analysis/Baseline.h"
#include "platform/Documents.h"
#include "screens/reports/ReportUnits.h"
#include "screens/reports/clinic/ClinicReport.h"
#include "storage/Encodings.h"
#include "tests/reports/ReportsFixture.h"

#include <SQLiteCpp/Database.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace vaylo;
using namespace vaylo::test;

namespace {

// What a poppler tool prints for the file; empty when it fails.
QString poppler(const QString &tool, QStringList args)
{
    QProcess p;
    p.start(tool, args);
    // waitForFinished is also false when the tool could not be started, so a missing program, a
    // run of over a minute and an error code all give the empty string.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text in the order it was written into the pages, every run of white space one space.
QString pdfText(const QString &file, int page = 0)
{
    // With -raw the cells of a table row follow each other as they were drawn, which lets the
    // tests look for a whole row as one phrase.
    QStringList args{QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    // Page 0 stands for the whole document; any other page is given as both first and last page.
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    // The dash sends the text to standard output, where poppler() reads it.
    args << file << QStringLiteral("-");
    return poppler(QStringLiteral("pdftotext"), args).simplified();
}

QString pdfInfo(const QString &file, const QString &field)
{
    const QString info = poppler(QStringLiteral("pdfinfo"), {file});
    // Multiline mode lets ^ and $ match at each line of pdfinfo's output, and the colon keeps
    // "Pages" apart from "Page size". A field that is not found gives an empty string.
    const QRegularExpression re(QStringLiteral("^%1:\\s*(.*)$").arg(field), QRegularExpression::MultilineOption);
    return re.match(info).captured(1).trimmed();
}

// One day as a test writes it: runs of levels, the scores, the energy split, the comment.
struct TestDay {
    // Counted from 1, the diary's start date: day 3 of a diary begun on 5 March is 7 March.
    int day = 0;
    QStringList levels;   // 48
    // One score per symptom, in the order of DiaryCase::symptoms; the first is read as exhaustion
    // when the baseline is worked out.
    std::vector<int> scores;
    // Percentages in the order cognitive, physical, emotional, social; unset when the diary does
    // not record the split.
    std::optional<std::array<int, 4>> energy;
    std::optional<QString> comment;
};

// One diary to seed and report on. today may lie past the last recorded day and days may have
// gaps, so the number of records and the number of days elapsed are separate figures.
struct DiaryCase {
    const char *name;
    QStringList symptoms;
    bool energyDomains = false;
    int today = 1;   // today's day number
    std::vector<TestDay> days;
};

QStringList levelsOf(std::initializer_list<std::pair<const char *, int>> runs)
{
    // The runs are laid end to end, padded with "none" when short and cut at 48 when long, so a
    // day has exactly 48 half-hours whatever the counts add up to.
    QStringList l;
    for (const auto &[level, count] : runs)
        for (int i = 0; i < count; ++i)
            l << QString::fromLatin1(level);
    while (l.size() < 48)
        l << QStringLiteral("none");
    return l.mid(0, 48);
}

TestDay ordinaryDay(int n, int symptomCount, bool energy)
{
    TestDay d;
    d.day = n;
    // busy cycles through 0 to 3 and the runs below add up to 48 + busy, so levelsOf cuts that
    // many half-hours off the closing sleep. Day 3 has busy 3: 51 entries, the last sleep run
    // shortened from 4 to 1.
    const int busy = n % 4;
    d.levels = levelsOf({{"sleep", 14}, {"rest", 4 + busy}, {"low", 10 - busy}, {"medium", 6}, {"high", busy * 2},
                         {"rest", 6 - busy}, {"low", 4}, {"sleep", 4}});
    // The remainder by 11 keeps scores within 0 to 10 and varies them by day and symptom: day 4,
    // symptom 0 gives 12 % 11 = 1.
    for (int s = 0; s < symptomCount; ++s)
        d.scores.push_back((n * (s + 3) + s) % 11);
    // What the first share gains the second loses, so the four always add up to 100; with busy 3
    // they are 35, 25, 25 and 15.
    if (energy)
        d.energy = std::array<int, 4>{20 + busy * 5, 40 - busy * 5, 25, 15};
    return d;
}

QString percentText(double share)
{
    // Rounds halves up: a share of 0.125 becomes 12.5, then 13%.
    return QStringLiteral("%1%").arg(int(std::floor(share * 100 + 0.5)));
}

// Quotes, a line break and an empty line in one comment, to show that it reaches the report whole.
// The summary test compares it with its white space simplified, as pdfText returns it.
const QString kQuotedComment = QStringLiteral("She said \"rest first\", then we walked.\nSecond line: 'slowly'.\n\nAfter a gap.");
const QString kRightToLeft = QStringLiteral("כאב ראש");   // a headache, in Hebrew

std::vector<DiaryCase> diaryCases()
{
    // Other tests pick cases by position, [1] for the short diary and [2] for the sixteen
    // symptoms, so a new case belongs at the end.
    std::vector<DiaryCase> cases;
    cases.push_back({"nothing recorded", {"Exhaustion", "PENE", "Joint Pain"}, false, 3, {}});

    DiaryCase few{"fewer than seven days", {"Exhaustion", "PENE", "Joint Pain"}, false, 5, {}};
    // Days 3 and 5 stay unrecorded: a gap in the middle and a today without a record. Three
    // records are also too few for a calculated baseline.
    for (int n : {1, 2, 4}) {
        TestDay d = ordinaryDay(n, 3, false);
        if (n == 2)
            d.comment = kQuotedComment;
        few.days.push_back(d);
    }
    cases.push_back(few);

    DiaryCase full{"four weeks, sixteen symptoms, energy domains", {}, true, 28, {}};
    full.symptoms << "Exhaustion";
    for (int s = 1; s < 16; ++s)
        full.symptoms << (s == 5 ? kRightToLeft : QStringLiteral("Symptom %1").arg(s));
    for (int n = 1; n <= 28; ++n) {
        // Two gaps leave 26 of 28 days recorded. Day 17 would have had a comment, so the comments
        // fall on days 2, 7, 12, 22 and 27.
        if (n == 9 || n == 17)
            continue;
        TestDay d = ordinaryDay(n, 16, true);
        if (n % 5 == 2)
            d.comment = QStringLiteral("Day %1: walked to the shop, rested after lunch.").arg(n);
        full.days.push_back(d);
    }
    cases.push_back(full);

    DiaryCase noEnergy{"four weeks without energy domains", {"Exhaustion", "Brain Fog"}, false, 28, {}};
    for (int n = 1; n <= 28; ++n)
        noEnergy.days.push_back(ordinaryDay(n, 2, false));
    cases.push_back(noEnergy);
    return cases;
}

class ClinicReports : public ReportsFixture {
protected:
    // The default locale belongs to the whole process and the paper test changes it, so it is put
    // back for whatever runs next.
    void TearDown() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }

    // Writes the diary and its days to the database, then sets the clock to the case's today. The
    // tests call it before start(). With two diaries, the last call decides the clock.
    void seed(const DiaryCase &c, int diaryNumber = 1)
    {
        DiarySetup d;
        d.diaryNumber = diaryNumber;
        // The dates the tests expect are counted from this start, 5 March 2024, so changing it
        // means changing them too.
        d.start = at(2024, 3, 5, 9, 0);
        d.symptoms = c.symptoms;
        d.energyDomains = c.energyDomains;
        seedDiary(d);
        for (const TestDay &day : c.days) {
            QStringList scores;
            for (int v : day.scores)
                scores << QString::number(v);
            std::optional<QString> energy;
            if (day.energy)
                energy = QStringLiteral("%1,%2,%3,%4").arg((*day.energy)[0]).arg((*day.energy)[1]).arg((*day.energy)[2]).arg((*day.energy)[3]);
            seedDay(diaryNumber, day.day, day.levels.join(','), scores.join(','), energy, day.comment);
        }
        // One hour past the start's time of day on day number today: for today = 5 that is 9
        // March, 10:00.
        clock.set(d.start.addDays(c.today - 1).addSecs(3600));
    }

    // CLINIC_PDF_DIR keeps a copy to look at.
    static void keep(const QString &file, const QString &name)
    {
        if (const QString dir = qEnvironmentVariable("CLINIC_PDF_DIR"); !dir.isEmpty()) {
            const QString copy = QDir(dir).filePath(QString::fromLatin1(
                ::testing::UnitTest::GetInstance()->current_test_info()->name()) + QStringLiteral("-") + name);
            // QFile::copy does not overwrite, so a copy from an earlier run has to go first.
            QFile::remove(copy);
            QFile::copy(file, copy);
        }
    }

    // The current diary's report, written straight through the report's writer.
    QString writeCurrent(const QString &name = QStringLiteral("report.pdf"))
    {
        // Reads the diary through the running app, so start() must come before.
        const ReportedDiary diary = ReportedDiary::current(*app);
        const QString file = QDir(folder.path()).filePath(name);
        // An ASSERT cannot be used in a function that returns a value. After a failed write the
        // path is still returned, and the callers' text checks fail in turn.
        EXPECT_TRUE(writeClinicReport(file, ReportSource{*app, diary}, clock.now()));
        keep(file, name);
        return file;
    }
};

// --- what the summary says, against the records

TEST_F(ClinicReports, SummaryFiguresAreTheRecordsOwn)
{
    int number = 0;
    for (const DiaryCase &c : diaryCases()) {
        SCOPED_TRACE(c.name);
        // Each case seeds diary number 1, so the database of the case before is removed first.
        QFile::remove(paths.databaseFile());
        seed(c);
        start();
        const QString text = pdfText(writeCurrent(QStringLiteral("case%1.pdf").arg(++number)));
        ASSERT_FALSE(text.isEmpty());

        EXPECT_TRUE(text.startsWith("Vaylo Diary Activity diary")) << text.left(80).toStdString();
        // For today = 28 this is 5 March plus 27 days, 1 April, so the period runs over the end of
        // a month.
        const QDate last = QDate(2024, 3, 5).addDays(c.today - 1);
        EXPECT_TRUE(text.contains(QStringLiteral("From 5 March 2024 to %1 %2 2024")
                                      .arg(last.day())
                                      .arg(QLocale(QLocale::English).monthName(last.month()))))
            << text.left(200).toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("%1 of %2 days recorded").arg(c.days.size()).arg(c.today)));
        // The two headings are written before their two values, so 40% follows the second heading
        // although it is the estimate. The calculated value comes after it, hence "40% None yet"
        // below.
        EXPECT_TRUE(text.contains("Estimated baseline Calculated baseline 40%"));

        // The calculated baseline: a week of records at least.
        if (c.days.size() < 7) {
            EXPECT_TRUE(text.contains("40% None yet"));
            EXPECT_TRUE(text.contains(QStringLiteral("it needs at least 7 recorded days, and %1 %2 been recorded so far")
                                          .arg(c.days.size())
                                          .arg(c.days.size() == 1 ? "has" : "have")));
        } else {
            // Feeds the test's own records to calculateBaseline, so this checks which records and
            // settings the report uses, not the formula itself. The sleep and estimate set here
            // must agree with the seeded diary's.
            BaselineInput in;
            for (const TestDay &d : c.days) {
                BaselineDay b;
                for (int i = 0; i < 48; ++i)
                    b.segments[std::size_t(i)] = levelFromName(d.levels[i].toStdString()).value_or(Level::None);
                b.exhaustion = d.scores.empty() ? 0 : d.scores[0];
                in.days.push_back(b);
            }
            in.sleepPerNight = 8;
            in.estimatedBaseline = 40;
            const int tenths = *calculateBaseline(in);
            // The result is in tenths, so 3 is printed as 30%, held within 0 to 100.
            EXPECT_TRUE(text.contains(QStringLiteral("40% %1%").arg(std::clamp(tenths * 10, 0, 100))));
            EXPECT_TRUE(text.contains(QStringLiteral("worked out from the %1 recorded days").arg(c.days.size())));
        }

        // Each symptom's average and highest over the days with scores.
        if (c.days.empty()) {
            EXPECT_TRUE(text.contains("No symptom scores have been recorded yet."));
            EXPECT_TRUE(text.contains("No activity has been recorded yet."));
        }
        // Without records there is no average to form, and the guard also keeps the division below
        // away from zero.
        for (int s = 0; s < c.symptoms.size() && !c.days.empty(); ++s) {
            int sum = 0, high = 0;
            for (const TestDay &d : c.days) {
                sum += d.scores[std::size_t(s)];
                high = std::max(high, d.scores[std::size_t(s)]);
            }
            // Every day in these cases has scores, so the number of days is the divisor. In the
            // short diary Exhaustion scores 3, 6 and 1, which gives the row "Exhaustion 3.3 6".
            const QString average = QString::number(double(sum) / double(c.days.size()), 'f', 1);
            const QString row = QStringLiteral("%1 %2 %3").arg(c.symptoms[s], average).arg(high);
            if (c.symptoms[s].isRightToLeft()) {
                // A right-to-left name comes back letter by letter: its letters in their order, then its figures.
                static const QRegularExpression marks(QStringLiteral("[\\s\\x{202A}-\\x{202E}]"));
                // White space and the Unicode direction marks are taken out of both sides, leaving
                // letters and figures to compare.
                EXPECT_TRUE(QString(text).remove(marks).contains(QString(row).remove(marks))) << row.toStdString();
            } else {
                EXPECT_TRUE(text.contains(row)) << row.toStdString();
            }
        }

        // The share of each level over the waking half-hours.
        if (!c.days.empty()) {
            std::map<QString, int> count;
            for (const TestDay &d : c.days)
                for (const QString &l : d.levels)
                    ++count[l];
            // Sleep and unrecorded half-hours are left out of the total. In the short diary 30 of
            // 93 waking half-hours are rest, giving "Rest 30 32%".
            const int waking = count["rest"] + count["low"] + count["medium"] + count["high"];
            for (const char *level : {"rest", "low", "medium", "high"}) {
                QString label = QString::fromLatin1(level);
                label[0] = label[0].toUpper();
                const QString row = QStringLiteral("%1 %2 %3").arg(label).arg(count[level]).arg(percentText(double(count[level]) / waking));
                EXPECT_TRUE(text.contains(row)) << row.toStdString();
            }
        }

        // The energy-domain split only when the diary records it.
        EXPECT_EQ(text.contains("Energy domains"), c.energyDomains);
        if (c.energyDomains) {
            const char *names[] = {"Cognitive", "Physical", "Emotional", "Social"};
            for (std::size_t i = 0; i < 4; ++i) {
                double sum = 0;
                for (const TestDay &d : c.days)
                    sum += (*d.energy)[i];
                // Days are stored as percentages while percentText takes a share, hence the
                // division by 100: Emotional is 25 on each day and reads "Emotional 25%".
                const QString row = QStringLiteral("%1 %2").arg(names[i], percentText(sum / double(c.days.size()) / 100));
                EXPECT_TRUE(text.contains(row)) << row.toStdString();
            }
        }

        // Every comment whole, under its date, in the order of the days (a comment may run on to
        // the next page, past the page's footer).
        const QString flowing = QString(text).remove(QRegularExpression(QStringLiteral(" Page \\d+ of \\d+")));
        // Dates may occur earlier in the report, so the search begins at this heading.
        qsizetype from = flowing.indexOf("Comments");
        ASSERT_GE(from, 0);
        bool any = false;
        for (const TestDay &d : c.days) {
            if (!d.comment)
                continue;
            any = true;
            const QDate date = QDate(2024, 3, 5).addDays(d.day - 1);
            const QLocale english(QLocale::English);
            const QString dated = QStringLiteral("%1 %2 %3 2024 %4")
                                      .arg(english.dayName(date.dayOfWeek()))
                                      .arg(date.day())
                                      .arg(english.monthName(date.month()), d.comment->simplified());
            const qsizetype at = flowing.indexOf(dated, from);
            EXPECT_GE(at, from) << dated.toStdString();
            // Moving the start forward makes the next comment count only if it comes later. A
            // comment that was not found gives -1, and max then keeps the old position.
            from = std::max(from, at);
        }
        if (!any)
            EXPECT_TRUE(text.contains("No comments were written in this diary."));
    }
}

// --- paper, pages, title

TEST_F(ClinicReports, PaperOfTheRegionPagesNumberedAndTitled)
{
    // The longest case, chosen because its tables and comments run over several pages.
    seed(diaryCases()[2]);
    start();
    struct Region {
        QLocale locale;
        const char *size;
    };
    for (const Region &r : {Region{QLocale(QLocale::English, QLocale::UnitedKingdom), "595 x 842 pts (A4)"},
                            Region{QLocale(QLocale::English, QLocale::UnitedStates), "612 x 792 pts (letter)"},
                            Region{QLocale(QLocale::German, QLocale::Germany), "595 x 842 pts (A4)"}}) {
        SCOPED_TRACE(r.locale.name().toStdString());
        // Set before writing, as the region is the only thing that changes between these reports.
        QLocale::setDefault(r.locale);
        const QString file = writeCurrent(r.locale.name() + QStringLiteral(".pdf"));
        EXPECT_EQ(pdfInfo(file, "Page size"), r.size);
        // The title keeps its English date under the German locale too.
        EXPECT_EQ(pdfInfo(file, "Title"), "Vaylo Diary report, 5 March 2024");
        // If pdfinfo fails, the text is empty and this becomes 0, which the next check reports.
        const int pages = pdfInfo(file, "Pages").toInt();
        // The summary, the grid, the charts of the symptoms and the comments do not fit on fewer.
        EXPECT_GE(pages, 4);
        // Matches a row such as "Symptom 3 4.6 10", and so finds the pages that hold part of the
        // score table.
        static const QRegularExpression symptomRow(QStringLiteral("Symptom \\d+ \\d+\\.\\d \\d+"));
        for (int p = 1; p <= pages; ++p) {
            const QString page = pdfText(file, p);
            EXPECT_TRUE(page.endsWith(QStringLiteral("Page %1 of %2").arg(p).arg(pages))) << p;
            // A table that runs on to a page has its header there again.
            if (page.contains(symptomRow))
                EXPECT_TRUE(page.contains("Symptom Average score Highest score")) << p;
        }
    }
}

// The grid, the charts and their keys are there as text: the levels named, the axes labelled.
TEST_F(ClinicReports, GridAndChartsCarryTheirKeysAndAxesAsText)
{
    seed(diaryCases()[1]);
    start();
    const QString text = pdfText(writeCurrent());
    EXPECT_TRUE(text.contains("Activity grid"));
    EXPECT_TRUE(text.contains("S Sleep R Rest L Low M Medium H High Not recorded"));
    EXPECT_TRUE(text.contains("00:00 03:00 06:00 09:00 12:00 15:00 18:00 21:00 24:00"));
    // One line a day up to today, each cell lettered: day 3 was not recorded.
    EXPECT_TRUE(text.contains("5 Mar S S S"));
    // With no cell letters between the two dates, the line of 7 March, day 3, is shown to be
    // empty.
    EXPECT_TRUE(text.contains("7 Mar 8 Mar"));
    EXPECT_TRUE(text.contains("Activity and exhaustion"));
    EXPECT_TRUE(text.contains("Score (0 to 10)"));
    EXPECT_TRUE(text.contains("Day of the diary"));
    EXPECT_TRUE(text.contains("Symptoms over the days"));
    for (const char *s : {"Exhaustion", "PENE", "Joint Pain"})
        EXPECT_GE(text.count(QString::fromLatin1(s)), 2) << s;   // in the summary and over its chart
}

// --- an archived diary's report

TEST_F(ClinicReports, ArchivedDiaryReportHoldsThatDiarysSymptomsAndComments)
{
    DiaryCase old{"archived", {"Exhaustion", "Nausea", "Dizziness"}, false, 10, {}};
    for (int n = 1; n <= 10; ++n) {
        TestDay d = ordinaryDay(n, 3, false);
        if (n == 3)
            d.comment = QStringLiteral("An old comment of the archived diary.");
        old.days.push_back(d);
    }
    // Both diaries start on the same date and share Exhaustion, so only their other symptoms and
    // their comments tell the two reports apart.
    seed(old, 1);
    DiaryCase now{"current", {"Exhaustion", "Brain Fog"}, false, 2, {}};
    now.days.push_back(ordinaryDay(1, 2, false));
    now.days[0].comment = QStringLiteral("Today's comment of the new diary.");
    seed(now, 2);
    start();
    app->enterScreen(ReportsScreen::archivedFactory(1, QDate(2024, 3, 5)));
    flushDeletes();
    ReportsScreen *r = screen<ReportsScreen>();
    ASSERT_NE(r, nullptr);
    // Goes through the button because writeCurrent reports on the current diary, not on the one
    // this screen was opened for.
    r->clinicReportPressed();
    ASSERT_FALSE(r->lastClinicReport().isEmpty());
    keep(r->lastClinicReport(), QStringLiteral("archived.pdf"));
    const QString text = pdfText(r->lastClinicReport());
    // The second seed left the clock on 6 March, so ten days cannot have been counted from the
    // clock.
    EXPECT_TRUE(text.contains("10 of 10 days recorded"));
    EXPECT_TRUE(text.contains("Nausea") && text.contains("Dizziness"));
    EXPECT_TRUE(text.contains("Thursday 7 March 2024 An old comment of the archived diary."));
    // Nothing of the current diary may slip into the archived one's report.
    EXPECT_FALSE(text.contains("Brain Fog"));
    EXPECT_FALSE(text.contains("new diary"));
}

// --- the button

TEST_F(ClinicReports, ButtonWritesANewFileOpensItAndSaysWhere)
{
    seed(diaryCases()[1]);
    start();
    ReportsScreen *r = enterReports();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isShown("clinicReportButton"));

    QStringList made;
    for (int press = 0; press < 2; ++press) {
        r->clinicReportPressed();
        const QString path = r->lastClinicReport();
        ASSERT_FALSE(path.isEmpty());
        made << path;
        // Both sides are made absolute, so a relative documents folder does not upset the
        // comparison.
        EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(paths.documentsFolder()).absoluteFilePath());
        ASSERT_FALSE(launcher.opened.empty());
        EXPECT_EQ(launcher.opened.back(), QUrl::fromLocalFile(path));
        // The pop-up with the arrow says where the file is.
        EXPECT_TRUE(app->popups().isOpen());
        EXPECT_EQ(app->popups().textElement(), "popupText");
        EXPECT_EQ(app->popups().titleElement(), "clinicReportTitle");
        EXPECT_TRUE(app->popups().message().contains(QFileInfo(path).fileName()));
        EXPECT_TRUE(app->popups().message().contains(QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
        EXPECT_EQ(app->popups().controlsName(), "next");
        // Closed so that the second press has to open a pop-up of its own to pass.
        app->popups().close();
    }
    // Made in the same minute, the second is a file of its own.
    EXPECT_NE(made[0], made[1]);
    // The name carries the diary's start and the day it was made, here the fifth day, 9 March.
    EXPECT_TRUE(QFileInfo(made[0]).fileName().startsWith("Vaylo Diary report 2024-03-05, made 2024-03-09"));
    EXPECT_TRUE(QFile::exists(made[0]) && QFile::exists(made[1]));
}

TEST_F(ClinicReports, AFolderThatCannotBeMadeIsToldAndNothingOpens)
{
    seed(diaryCases()[1]);
    // Where the documents folder would be, a file stands.
    paths.documentsDir = QDir(folder.path()).filePath("blocked/Vaylo Diary");
    // The documents folder is set to lie beneath this path. A folder cannot be made under a plain
    // file, so creating it fails.
    QFile blocker(QDir(folder.path()).filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    start();
    ReportsScreen *r = enterReports();
    ASSERT_NE(r, nullptr);
    r->clinicReportPressed();
    EXPECT_TRUE(r->lastClinicReport().isEmpty());
    EXPECT_TRUE(launcher.opened.empty());
    EXPECT_TRUE(app->popups().isOpen());
    EXPECT_EQ(app->popups().titleElement(), "failureTitle");
    EXPECT_EQ(app->popups().message(),
              "The clinic report was not saved. Please check that your device has space for documents, then try again.");
    EXPECT_EQ(app->popups().controlsName(), "next");
}

TEST_F(ClinicReports, ADiaryThatCannotBeReadLeavesNoFileAndSaysSo)
{
    seed(diaryCases()[1]);
    start();
    ReportsScreen *r = enterReports();
    ASSERT_NE(r, nullptr);
    // Dropped only once the screen is open, so that the failure falls on the report's own reading
    // of the diary.
    app->db().raw().exec("DROP TABLE vaylo_diary_data");
    r->clinicReportPressed();
    EXPECT_TRUE(r->lastClinicReport().isEmpty());
    EXPECT_TRUE(launcher.opened.empty());
    // The failure must not leave a half-written report behind.
    EXPECT_TRUE(QDir(paths.documentsFolder()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(app->popups().titleElement(), "failureTitle");
    EXPECT_EQ(app->popups().message(),
              "Your diary could not be read just now. Nothing has been changed. Please try again in a moment.");
}

TEST_F(ClinicReports, AViewerThatCannotOpenItStillLeavesTheFileAndSaysSo)
{
    seed(diaryCases()[1]);
    // Only the opening fails here; the report is still written and its path kept, and the message
    // tells the two apart.
    launcher.succeed = false;
    start();
    ReportsScreen *r = enterReports();
    ASSERT_NE(r, nullptr);
    r->clinicReportPressed();
    EXPECT_TRUE(QFile::exists(r->lastClinicReport()));
    EXPECT_TRUE(app->popups().message().contains("could not be opened here"));
}

} // namespace

// --- exhaustion after activity

TEST_F(ClinicReports, ExhaustionAfterActivityGivesEveryLagAndTheClearestRise)
{
    // Busy days 1, 4, 7, 10 (rated 10), rested days rated 2; exhaustion 8 two days after each busy day.
    DiaryCase c{"crash two days later", {"Exhaustion", "PENE", "Joint Pain"}, false, 13, {}};
    // Days 1, 4, 7 and 10 are busy, with 32 half-hours of "high" after 16 of sleep. Exhaustion is
    // 8 on days 3, 6, 9 and 12 and 3 otherwise. Day 13 is today and has no record.
    for (int n = 1; n <= 12; ++n) {
        TestDay d;
        d.day = n;
        for (int i = 0; i < 48; ++i)
            d.levels << (i < 16 ? "sleep" : n % 3 == 1 ? "high" : "rest");
        d.scores = {n % 3 == 0 ? 8 : 3, 2, 2};
        c.days.push_back(d);
    }
    seed(c);
    start();
    const QString text = pdfText(writeCurrent());
    const qsizetype at = text.indexOf("Exhaustion after activity");
    ASSERT_GE(at, 0);
    // Cut at the heading, so that figures elsewhere in the report cannot satisfy the checks below.
    const QString section = text.mid(at);
    // After the lag come the number of day pairs, the average exhaustion after busy days and that
    // after the others. Each further day of lag loses one pair. One day later, the busy days lead
    // to four 3s, and the other seven to four 8s and three 3s: 41 / 7 = 5.9.
    for (const char *row : {"Same day 12 3.0 5.5", "1 day later 11 3.0 5.9", "2 days later 10 8.0 3.0",
                            "3 days later 9 3.0 5.5"})
        EXPECT_TRUE(section.contains(row)) << row;
    EXPECT_TRUE(section.contains("Two days after your most active days, your exhaustion averaged 8.0; after your "
                                 "other days, 3.0."));
    // Only at two days is the first average above the second, 8.0 against 3.0; at the other lags
    // it is below.
    EXPECT_TRUE(section.contains("The clearest rise in exhaustion comes two days after your most active days."));
    // Four days at 8 and eight at 3 make 56 / 12 = 4.7.
    EXPECT_TRUE(section.contains("above the average rating of all your recorded days, 4.7."));
}
