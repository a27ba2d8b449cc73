// The activity/exhaustion line chart: the daily rating and the Exhaustion score of every day from
// day 1 to the last day of the grid, a day without a record counting 0. On paper the bar chart
// shows the same figures, so this one adds nothing there.

#include "screens/reports/ReportUnits.h"
#include "screens/reports/charts/ActivityCharts.h"
#include "screens/reports/charts/LineChart.h"

#include <QCoreApplication>

namespace vaylo {

namespace {

// The texts of the key's artwork (ActivityLabel.qml, ExhaustionLabel.qml).
const char *const kActivityKey = QT_TRANSLATE_NOOP("ActivityLabel", "Activity: how active your waking hours were");
const char *const kExhaustionKey = QT_TRANSLATE_NOOP("ExhaustionLabel", "Exhaustion score");

class ActivityLineReport final : public ReportUnit {
public:
    QString name() const override { return QStringLiteral("activityLine"); }
    QString buttonElement() const override { return QStringLiteral("activityLineChartButton"); }
    QString buttonLabel() const override { return QCoreApplication::translate(
        "Reports", "Activity/Exhaustion Line Chart"); }

    ShownReport show(const ReportSource &source) const override
    {
        const auto days = source.chartDays();
        ShownReport shown;
        shown.surface = QStringLiteral("symptomLineGraphHolder");
        shown.elements << QStringLiteral("symptomLineGraphBG");
        if (source.diary.activityLineKey) {
            shown.elements << QStringLiteral("activityLabel") << QStringLiteral("exhaustionLabel");
            // The key's artwork, as a narrow window lists it under the chart.
            shown.keyEntries << keyEntry(QCoreApplication::translate("ActivityLabel", kActivityKey),
                                         charts::activityColour(), true, true, QStringLiteral("activityLabel"))
                             << keyEntry(QCoreApplication::translate("ExhaustionLabel", kExhaustionKey),
                                         charts::exhaustionColour(), true, true, QStringLiteral("exhaustionLabel"));
        }
        RecordingSurface surface;
        charts::ActivityLineChart chart =
            charts::drawActivityLineChart(surface, days, source.diary.lastDay, source.diary.sleepPerNight);
        const int points = int(chart.days.size());
        const int stride = dayLabelStride(points, points, charts::kLineStep);
        for (int i = 0; i < points; ++i) {
            if (dayLabelShown(i, stride))
                drawDayLabel(surface, shown.axisLabels, charts::kLineOrigin.x() + charts::kLineStep * i,
                             charts::kLineOrigin.y(), QString::number(i + 1));
        }
        shown.chartWidth =
            std::max(kReportAreaWidth, charts::kLineOrigin.x() + charts::kLineStep * std::max(points - 1, 0) + 60);
        shown.area = lineChartArea(shown.chartWidth);
        shown.drawing = surface.drawing();
        shown.drawing.origin -= shown.area.topLeft();
        shown.text = charts::activityLineChartText(chart);
        shown.data = std::move(chart);
        return shown;
    }
};

} // namespace

std::unique_ptr<ReportUnit> makeActivityLineReport()
{
    return std::make_unique<ActivityLineReport>();
}

} // namespace vaylo
