#include "screens/reports/ReportedDiary.h"

#include "app/AppState.h"
#include "app/VayloDiary.h"
#include "storage/DiaryDatabase.h"
#include "storage/Encodings.h"

#include <algorithm>

namespace vaylo {

QString reportName(Report report)
{
    switch (report) {
    case Report::Grid: return QStringLiteral("grid");
    case Report::ActivityPie: return QStringLiteral("activityPie");
    case Report::SymptomPie: return QStringLiteral("symptomPie");
    case Report::ActivityBar: return QStringLiteral("activityBar");
    case Report::SymptomLine: return QStringLiteral("symptomLine");
    case Report::EnergyPie: return QStringLiteral("energyPie");
    case Report::ActivityLine: return QStringLiteral("activityLine");
    case Report::Comments: return QStringLiteral("comments");
    }
    return {};
}

std::optional<Report> reportFromName(const QString &name)
{
    for (Report r : allReports) {
        if (reportName(r) == name)
            return r;
    }
    return std::nullopt;
}

QString reportButtonElement(Report report)
{
    switch (report) {
    case Report::Grid: return QStringLiteral("activityGridButton");
    case Report::ActivityPie: return QStringLiteral("activityPieChartButton");
    case Report::SymptomPie: return QStringLiteral("symptomPieChartButton");
    case Report::ActivityBar: return QStringLiteral("activityExhaustionBarChartButton");
    case Report::SymptomLine: return QStringLiteral("symptomLineChartButton");
    case Report::EnergyPie: return QStringLiteral("energyPieButton");
    case Report::ActivityLine: return QStringLiteral("activityLineChartButton");
    case Report::Comments: return QStringLiteral("commentsButton");
    }
    return {};
}

QString reportButtonLabel(Report report)
{
    switch (report) {
    case Report::Grid: return QStringLiteral("Activity Grid");
    case Report::ActivityPie: return QStringLiteral("Activity Pie Chart");
    case Report::SymptomPie: return QStringLiteral("Symptom Pie Chart");
    case Report::ActivityBar: return QStringLiteral("Activity/Exhaustion Bar Chart");
    case Report::SymptomLine: return QStringLiteral("Symptom Line Chart");
    case Report::EnergyPie: return QStringLiteral("Energy Domains Pie Chart");
    case Report::ActivityLine: return QStringLiteral("Activity/Exhaustion Line Chart");
    case Report::Comments: return QStringLiteral("Comments");
    }
    return {};
}

QString ReportTitles::title(Report report) const
{
    switch (report) {
    case Report::Grid: return grid;
    case Report::ActivityPie: return activityPie;
    case Report::SymptomPie: return symptomPie;
    case Report::ActivityBar: return activityBar;
    case Report::SymptomLine: return symptomLine;
    case Report::EnergyPie: return energyPie;
    case Report::ActivityLine: return activityLine;
    case Report::Comments: return comments;
    }
    return {};
}

QString ReportTitles::explanation(Report report) const
{
    switch (report) {
    case Report::Grid: return gridExplanation;
    case Report::Comments: return commentsExplanation;
    default: return chartExplanation;
    }
}

namespace {

const QString kGridExplanation = QStringLiteral(
    "Please select which chart or graph you would like to view. The Activity Grid is a visual representation "
    "of the activity you have used. Each line represents one full day.  You can send your data and download "
    "your reports from this page.");

const QString kCommentsExplanation = QStringLiteral("Please select date to view comments.");

} // namespace

ReportTitles ReportTitles::reports()
{
    ReportTitles t;
    t.grid = QStringLiteral("Reports");
    t.activityPie = reportButtonLabel(Report::ActivityPie);
    t.symptomPie = reportButtonLabel(Report::SymptomPie);
    t.activityBar = reportButtonLabel(Report::ActivityBar);
    t.symptomLine = reportButtonLabel(Report::SymptomLine);
    t.energyPie = reportButtonLabel(Report::EnergyPie);
    t.activityLine = reportButtonLabel(Report::ActivityLine);
    t.comments = QStringLiteral("Comments");
    t.gridExplanation = kGridExplanation;
    t.commentsExplanation = kCommentsExplanation;
    return t;
}

ReportTitles ReportTitles::archive()
{
    ReportTitles t = reports();
    t.grid = QStringLiteral("Archive");
    const QString prefix = QStringLiteral("Archive ");
    t.activityPie.prepend(prefix);
    t.symptomPie.prepend(prefix);
    t.activityBar.prepend(prefix);
    t.symptomLine.prepend(prefix);
    t.energyPie.prepend(prefix);
    t.activityLine.prepend(prefix);
    return t;
}

QString reportsTitleDate(const QDate &date)
{
    if (!date.isValid())
        return {};
    return QStringLiteral("%1/%2/%3").arg(date.day()).arg(date.month()).arg(date.year());
}

QString archiveTitleDate(const QDate &date)
{
    if (!date.isValid())
        return {};
    return QStringLiteral("%1 %2 %3").arg(date.day()).arg(monthName(date)).arg(date.year());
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
        if (row.dateRecorded <= kLongestDiaryDays)
            last = std::max(last, row.dateRecorded);
    }
    d.lastDay = last;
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
