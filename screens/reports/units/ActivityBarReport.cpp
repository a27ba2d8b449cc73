// The activity/exhaustion bar chart: for each day up to the last record, the daily rating of
// its waking half-hours beside its Exhaustion score.

#include "screens/reports/ReportUnits.h"
#include "screens/reports/charts/ActivityCharts.h"
#include "screens/reports/charts/LineChart.h"
#include "screens/reports/clinic/ClinicCharts.h"
#include "screens/reports/clinic/ClinicDocument.h"

#include <QCoreApplication>

namespace vaylo {

namespace {

// On paper the days stand apart: a gap between one day's pair of bars and the next.
constexpr charts::BarGeometry kPrintedBars{180, 195, 40, 15};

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

    void printPages(ClinicDocument &doc, const ReportSource &source) const override
    {
        const auto days = source.chartDays();
        doc.heading(QStringLiteral("Activity and exhaustion"));
        const int dayCount = charts::lastRecordedDay(days);
        if (dayCount == 0) {
            doc.paragraph(QStringLiteral("No days to show yet."));
            return;
        }
        doc.paragraph(QStringLiteral("For each day, the left bar is the activity rating of its waking half-hours "
                                     "(0 to 10) and the right bar its Exhaustion score (0 to 10). A day without "
                                     "bars was not recorded."));
        doc.keepWithNext();
        doc.block(18, [&doc](QPainter &p, const QRectF &r) {
            const double x = paintKeyEntry(p, doc, r.topLeft(), charts::activityColour(), {}, {},
                                           QStringLiteral("Activity (left bar)"));
            paintKeyEntry(p, doc, QPointF(x, r.top()), charts::exhaustionColour(), {}, {},
                          QStringLiteral("Exhaustion (right bar)"));
        });
        doc.keepWithNext();
        const int sleepPerNight = source.diary.sleepPerNight;
        doc.block(230, [&doc, days, sleepPerNight, dayCount](QPainter &p, const QRectF &r) {
            const charts::BarGeometry &g = kPrintedBars;
            DesignSpan span;
            span.left = g.activityLeft - (g.step - (g.exhaustionLeft + g.width - g.activityLeft)) / 2;
            span.right = span.left + g.step * dayCount;
            span.top = charts::kBarBaseLine - charts::kBarMaxHeight;
            span.base = charts::kBarBaseLine;
            std::vector<std::pair<double, QString>> labels;
            for (int i = 0; i < dayCount; ++i) {
                if (dayCount <= 31 || i == 0 || (i + 1) % 7 == 0)
                    labels.emplace_back((g.activityLeft + g.exhaustionLeft + g.width) / 2 + g.step * i, QString::number(i + 1));
            }
            const QTransform place = paintScoreAxes(p, doc, r, span, labels, QStringLiteral("Score (0 to 10)"),
                                                    QStringLiteral("Day of the diary"));
            PainterSurface surface(p, place, ClinicDocument::kUnitsPerPoint * 0.2);
            charts::drawActivityBarChart(surface, days, sleepPerNight, g);
        });
    }
};

} // namespace

std::unique_ptr<ReportUnit> makeActivityBarReport()
{
    return std::make_unique<ActivityBarReport>();
}

} // namespace vaylo
