#pragma once

// The diary a reports screen reports on. The reports screen of the current diary and the reports
// of an archived diary are one controller (ReportsScreen); everything in which they differ is in
// this description.

#include "app/Baselines.h"
#include "app/Destination.h"
#include "app/ScreenController.h"
#include "screens/reports/charts/ActivityCharts.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace vaylo {

class VayloDiary;

// No diary runs longer than four weeks, so no day record of one has a later day. A record that
// claims one (a damaged file) is left out of the charts that give every day up to the last its
// place: a day number in the millions would make them too large to build.
inline constexpr int kLongestDiaryDays = 4 * 7;

// The eight reports the screen has always had, by the names the screen keeps in currentReport and
// previousReport. Each is a unit of the report table (ReportUnits.h), where any further report
// needs no name here.
enum class Report { Grid, ActivityPie, SymptomPie, ActivityBar, SymptomLine, EnergyPie, ActivityLine, Comments };

inline constexpr Report allReports[] = {Report::Grid,        Report::ActivityPie, Report::SymptomPie,
                                        Report::ActivityBar, Report::SymptomLine, Report::EnergyPie,
                                        Report::ActivityLine, Report::Comments};

// "grid", "activityPie", "symptomPie", "activityBar", "symptomLine", "energyPie", "activityLine", "comments".
QString reportName(Report report);
std::optional<Report> reportFromName(const QString &name);
// The report's button: its element name ("activityGridButton") and what a screen reader calls it.
QString reportButtonElement(Report report);
QString reportButtonLabel(Report report);

// What the title block says: the grid's title ("Reports", or "Archive") and each chart's title
// with its own name as %1 ("Archive %1" in the archive). Each report gives its title and
// explanation from these.
struct ReportTitles {
    QString gridTitle;
    QString chartTitle = QStringLiteral("%1");
    QString chartExplanation = QStringLiteral(" ");

    QString title(Report report) const;
    QString explanation(Report report) const;

    static ReportTitles reports();
    static ReportTitles archive();
};

// The two baseline badges an archived diary shows beside its grid. A look that is nullopt leaves
// that badge as it is drawn (a value outside the badge's states).
// In the design each stands in the column beside the grid: a disc of kDiscSize units with its
// figure, and its title under the disc, across kWidth units, both at the body size or more. A
// title block long enough to push the key under the menu bar makes the discs smaller, down to
// kLeastDiscSize, where the widest figure ("100%") still clears the ring of marks.
struct ReportBadges {
    std::optional<BadgeLook> estimated;
    std::optional<BadgeLook> calculated;
    static constexpr double kDiscSize = 200;
    static constexpr double kLeastDiscSize = 180;
    static constexpr double kWidth = 260;
};

struct ReportedDiary {
    int diaryNumber = 0;                 // bound to every statement's @diary
    QDate startDate;                     // day 1: every date of the reports counts from it
    int lastDay = 0;                     // last line of the grid, last point of the activity line chart
    QStringList symptoms;                // names of the symptom pie and the symptom line chart
    int sleepPerNight = 0;               // of the activity charts' daily rating
    bool energyButton = false;           // whether the energy-domains pie has its button
    QString titleElement = QStringLiteral("reportsTitle");
    QString titleDate;                   // the title block's date, set once
    ReportTitles titles = ReportTitles::reports();
    charts::BarGeometry barGeometry = charts::BarGeometry::reports();
    bool symptomLegend = true;           // names and colour boxes under the symptom lines
    bool activityLineKey = true;         // activityLabel and exhaustionLabel with the activity line chart
    std::optional<ReportBadges> badges;  // shown exactly while the grid is
    // The user's estimate as the current diary holds it now; nullopt: the diary's stored one.
    std::optional<int> estimatedBaseline;
    // The report name the screen starts from; "archive" belongs to no report, so the first grid
    // removes nothing.
    QString initialReport = QStringLiteral("grid");
    Destination ownMenuItem = Destination::Reports;
    // Menu items that lead elsewhere than their usual screen.
    std::map<Destination, Operation> menuRoutes;

    // The current diary, as the reports screen is entered: today's day number is worked out
    // afresh (entering the reports does that) and ends the grid and the line chart.
    static ReportedDiary current(VayloDiary &app);

    // An archived diary, opened from the archive with its number and start date: its own symptom
    // list ("savedSymptoms" row), its grid and line chart ending at its last recorded day, the
    // energy-domains pie always offered, narrower bars, titles beginning with "Archive", the date
    // written as "5 March 2024", and the archive item leading back to the archive. `badges`, when
    // given, are shown beside the grid. Reads the database (StorageError when it cannot).
    static ReportedDiary archived(VayloDiary &app, int diaryNumber, const QDate &startDate,
                                  std::optional<ReportBadges> badges = std::nullopt);
};

// The reports screen's own date text: 5/3/2024 for 5 March 2024.
QString reportsTitleDate(const QDate &date);
// The archive's date text: 5 March 2024.
QString archiveTitleDate(const QDate &date);

} // namespace vaylo
