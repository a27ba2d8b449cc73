// The activity pie: the half-hours of each level over the days of the grid last drawn.

#include "analysis/AwakeAverage.h"
#include "app/AppState.h"
#include "app/VayloDiary.h"
#include "screens/reports/ReportUnits.h"
#include "screens/reports/charts/ActivityGrid.h"
#include "screens/reports/clinic/ClinicDocument.h"

#include <QCoreApplication>

namespace vaylo {

namespace {

class ActivityPieReport final : public ReportUnit {
public:
    QString name() const override { return QStringLiteral("activityPie"); }
    QString buttonElement() const override { return QStringLiteral("activityPieChartButton"); }
    QString buttonLabel() const override { return QCoreApplication::translate("Reports", "Activity Pie Chart"); }

    ShownReport show(const ReportSource &source) const override
    {
        // The counts the last grid left: the grid is always drawn first, for the diary reported on.
        const AppState &s = source.app.state;
        const charts::LevelCounters counters{s.sleepCounter, s.restCounter, s.lowCounter, s.mediumCounter, s.highCounter};
        return shownPie(QStringLiteral("activityPieSurface"), charts::activityPieItems(counters));
    }

    // The share of each level over the waking half-hours (every recorded half-hour but sleep),
    // and the sleep a recorded day.
    void printSummary(ClinicDocument &doc, const ReportSource &source) const override
    {
        const auto days = source.segmentDays();
        const charts::ActivityGrid grid = charts::buildActivityGrid(days, source.diary.lastDay, source.diary.startDate);
        const charts::LevelCounters &c = grid.counters;
        const int waking = c.restCounter + c.lowCounter + c.mediumCounter + c.highCounter;
        doc.heading(QStringLiteral("Activity levels"));
        if (waking + c.sleepCounter == 0) {
            doc.paragraph(QStringLiteral("No activity has been recorded yet."));
            return;
        }
        std::vector<QStringList> rows{{QStringLiteral("Level"), QStringLiteral("Half-hours"),
                                       QStringLiteral("Share of waking time")}};
        for (Level l : {Level::Rest, Level::Low, Level::Medium, Level::High}) {
            const int n = c.count(l);
            rows.push_back({charts::levelLabel(l), QString::number(n),
                            waking > 0 ? QStringLiteral("%1%").arg(roundHalfUp(100.0 * n / waking)) : QStringLiteral("-")});
        }
        doc.table(rows, {0.4, 0.25, 0.35});
        int recordedDays = 0;
        for (int line = 0; line < grid.lineCount(); ++line) {
            const auto first = grid.reportActivities.begin() + line * kSegmentsPerDay;
            if (std::any_of(first, first + kSegmentsPerDay, [](Level l) { return l != Level::None; }))
                ++recordedDays;
        }
        const double sleepHours = recordedDays > 0 ? c.sleepCounter / 2.0 / recordedDays : 0;
        doc.paragraph(QStringLiteral("Waking time is every recorded half-hour that is not sleep: %1 half-hours. "
                                     "Sleep: %2 half-hours, on average %3 hours a recorded day.")
                          .arg(waking)
                          .arg(c.sleepCounter)
                          .arg(QString::number(sleepHours, 'f', 1)));
    }
};

} // namespace

std::unique_ptr<ReportUnit> makeActivityPieReport()
{
    return std::make_unique<ActivityPieReport>();
}

} // namespace vaylo
