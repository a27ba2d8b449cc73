// The activity/exhaustion bar chart: for each day up to the last record, the daily rating of
// its waking half-hours beside its Exhaustion score.

#include "screens/reports/ReportUnits.h"
#include "screens/reports/charts/ActivityCharts.h"
#include "screens/reports/charts/LineChart.h"

#include <QCoreApplication>

namespace vaylo {

namespace {

const char *const kActivityKey = QT_TRANSLATE_NOOP("AcExBarBG", "Activity: how active your waking hours were");
const char *const kExhaustionKey = QT_TRANSLATE_NOOP("AcExBarBG", "Exhaustion score");

class ActivityBarReport final : public ReportUnit {
public:
    QString name() const override { return QStringLiteral("activityBar"); }
    QString buttonElement() const override { return QStringLiteral("activityExhaustionBarChartButton"); }
    QString buttonLabel() const override { return QCoreApplication::translate(
        "Reports", "Activity/Exhaustion Bar Chart"); }

    ShownReport show(const ReportSource &source) const override
    {
        const auto days = source.chartDays();
        ShownReport shown;
        shown.surface = QStringLiteral("acExBarHolder");
        shown.elements << QStringLiteral("acExBarBG");
        // The key of the background's artwork (AcExBarBG.qml), as a narrow window lists it under
        // the chart.
        shown.keyEntries << keyEntry(QCoreApplication::translate("AcExBarBG", kActivityKey), charts::activityColour(), false, true)
                         << keyEntry(QCoreApplication::translate("AcExBarBG", kExhaustionKey), charts::exhaustionColour(), false, true);
        RecordingSurface surface;
        const charts::BarGeometry &g = source.diary.barGeometry;
        charts::BarChart bars = charts::drawActivityBarChart(surface, days, source.diary.sleepPerNight, g);
        // Day numbers under the days: every day while they fit side by side, else the first and
        // every seventh.
        const int slotCount = int(bars.daySlots.size());
        const int stride = dayLabelStride(slotCount, slotCount, g.step);
        for (int i = 0; i < slotCount; ++i) {
            if (dayLabelShown(i, stride))
                drawDayLabel(surface, shown.axisLabels, (g.activityLeft + g.exhaustionLeft + g.width) / 2 + g.step * i,
                             charts::kBarBaseLine, QString::number(i + 1));
        }
        shown.chartWidth = std::max(kReportAreaWidth, g.exhaustionLeft + g.step * std::max(slotCount - 1, 0) + g.width + 60);
        // From the left axis to the last slot, from full height to a bar hanging one point below
        // the base line (the day numbers lie between).
        const double left = charts::kLineOrigin.x() - 20;
        shown.area = QRectF(left, charts::kBarBaseLine - charts::kBarMaxHeight - 10, shown.chartWidth - left,
                            charts::kBarMaxHeight + 10 + 110);
        shown.drawing = surface.drawing();
        shown.drawing.origin -= shown.area.topLeft();
        shown.text = charts::activityBarChartText(bars);
        shown.data = std::move(bars);
        return shown;
    }

};

} // namespace

std::unique_ptr<ReportUnit> makeActivityBarReport()
{
    return std::make_unique<ActivityBarReport>();
}

} // namespace vaylo
