/*
 * Builds the description that lets one reports screen serve both the diary in progress and an
 * archived one. One builder copies the app's live state; the other reads the day records and
 * symptom names of a numbered diary from the database. Both fill in the title and date texts
 * defined here, and ReportsScreen keeps the result as its own.
 */
#include "screens/reports/ReportedDiary.h"
#include "app/DateTexts.h"

#include "app/AppState.h"
#include "app/VayloDiary.h"
#include "storage/DiaryDatabase.h"
#include "storage/Encodings.h"

#include <QCoreApplication>

#include <algorithm>

namespace vaylo {

ReportTitles ReportTitles::reports()
{
    ReportTitles t;
    t.gridTitle = QCoreApplication::translate("Reports", "Reports");
    return t;
}

ReportTitles ReportTitles::archive()
{
    ReportTitles t;
    t.gridTitle = QCoreApplication::translate("Reports", "Archive");
    t.chartTitle = QCoreApplication::translate("Reports", "Archive %1", "an archived diary's chart: %1 is its name");
    return t;
}

QString reportsTitleDate(const QDate &date)
{
    if (!date.isValid())
        return {};
    return dates::dayMonthYear(date);
}

QString archiveTitleDate(const QDate &date)
{
    if (!date.isValid())
        return {};
    return dates::dayMonthYear(date);
}

ReportedDiary ReportedDiary::current(VayloDiary &app)
{
    app.calculateDayNumber();
    const AppState &s = app.state;
    ReportedDiary d;
    d.diaryNumber = s.diaryNumber;
    d.startDate = s.start_date.date();
    d.lastDay = s.dayNumber;
    d.symptoms = s.saveSymptoms;
    d.sleepPerNight = s.sleepPerNight;
    d.energyButton = s.saveEnergyDomain;
    d.titleDate = reportsTitleDate(d.startDate);
    // An estimate outside 0 to 100 leaves the field nullopt: -1 is dropped, while 0 is a real
    // estimate and is kept.
    if (s.estimatedBaseline >= 0 && s.estimatedBaseline <= 100)
        d.estimatedBaseline = s.estimatedBaseline;
    return d;
}

ReportedDiary ReportedDiary::archived(VayloDiary &app, int diaryNumber, const QDate &startDate,
                                      std::optional<ReportBadges> badges)
{
    DiaryDatabase &db = app.db();
    ReportedDiary d;
    d.diaryNumber = diaryNumber;
    d.startDate = startDate;
    int last = 0;
    for (const DaySegmentsRow &row : db.recordedSegments(diaryNumber)) {
        // Records for days 1, 9 and 40 give 9, because 40 is past the limit of 28 and is skipped.
        // With no usable record the last day stays 0.
        if (row.dateRecorded <= kLongestDiaryDays)
            last = std::max(last, row.dateRecorded);
    }
    d.lastDay = last;
    // A diary with no stored symptom row is split as an empty text, so the missing row is no error
    // here.
    d.symptoms = encodings::splitSymptoms(db.savedSymptoms(diaryNumber).value_or(QString()));
    // An archived diary's own sleep hours are not kept: the charts rate its days with today's.
    d.sleepPerNight = app.state.sleepPerNight;
    d.energyButton = true;
    d.titleElement = QStringLiteral("archiveTitle2");
    d.titleDate = archiveTitleDate(startDate);
    d.titles = ReportTitles::archive();
    d.barGeometry = charts::BarGeometry::archive();
    d.badges = std::move(badges);
    d.initialReport = QStringLiteral("archive");
    d.menuRoutes[Destination::Archive] = Operation::Archive;
    return d;
}

} // namespace vaylo
