// The activity pie: the half-hours of each level over the days of the grid last drawn.

#include "app/AppState.h"
#include "app/VayloDiary.h"
#include "screens/reports/ReportUnits.h"
#include "screens/reports/charts/ActivityGrid.h"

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
        // Passed by position, so the order sleep, rest, low, medium, high has to be kept.
        const charts::LevelCounters counters{s.sleepCounter, s.restCounter, s.lowCounter, s.mediumCounter, s.highCounter};
        return shownPie(QStringLiteral("activityPieSurface"), charts::activityPieItems(counters));
    }

};

} // namespace

// The class is local to this file, so other files get the report through this function as a plain
// ReportUnit.
std::unique_ptr<ReportUnit> makeActivityPieReport()
{
    return std::make_unique<ActivityPieReport>();
}

} // namespace vaylo
