// The symptom line chart: a line per symptom over the day records, with its legend.

#include "app/Translations.h"
#include "screens/reports/ReportUnits.h"
#include "screens/reports/charts/LineChart.h"
#include "screens/reports/charts/SymptomLineChart.h"

#include <QCoreApplication>

namespace vaylo {

namespace {

class SymptomLineReport final : public ReportUnit {
public:
    QString name() const override { return QStringLiteral("symptomLine"); }
    QString buttonElement() const override { return QStringLiteral("symptomLineChartButton"); }
    QString buttonLabel() const override { return QCoreApplication::translate("Reports", "Symptom Line Chart"); }

    ShownReport show(const ReportSource &source) const override
    {
        const auto days = source.chartDays();
        const QStringList shownSymptoms = Translations::symptomNames(source.diary.symptoms);
        ShownReport shown;
        shown.surface = QStringLiteral("symptomLineGraphHolder");
        shown.elements << QStringLiteral("symptomLineGraphBG");
        // The chart with its legend, and for a narrow window the lines alone, the legend listed
        // below them at the window's width.
        RecordingSurface surface;
        RecordingSurface linesOnly;
        // The call draws and also returns the record days and legend entries that the labels and
        // the key below are built from. The second call passes false for the legend, and its
        // return value isn't needed.
        charts::SymptomLineChart chart =
            charts::drawSymptomLineChart(surface, days, shownSymptoms, source.diary.symptomLegend);
        charts::drawSymptomLineChart(linesOnly, days, shownSymptoms, false);
        // One step per day record, labelled with the record's day.
        const int points = int(chart.recordDays.size());
        // The second argument is the highest day number to be printed, not the number of points:
        // records of days 1, 3 and 20 give 3 points but a largest label of 20. An empty list has
        // no back(), hence the 0.
        const int stride = dayLabelStride(points, points > 0 ? chart.recordDays.back() : 0, charts::kLineStep);
        // The labels of the second drawing go into a list that is not handed on, so that
        // shown.axisLabels is filled from the full drawing alone.
        QVariantList sameLabels;
        for (int i = 0; i < points; ++i) {
            if (dayLabelShown(i, stride)) {
                // The place comes from the record's index and the text from its day, so records of
                // days 1, 3 and 20 stand at 0, 1 and 2 steps from the origin, without gaps for the
                // days between.
                const double x = charts::kLineOrigin.x() + charts::kLineStep * i;
                const QString day = QString::number(chart.recordDays[std::size_t(i)]);
                drawDayLabel(surface, shown.axisLabels, x, charts::kLineOrigin.y(), day);
                drawDayLabel(linesOnly, sameLabels, x, charts::kLineOrigin.y(), day);
            }
        }
        // The first point lies on the origin, so 5 points span 4 steps, with 60 units of room
        // after the last. The inner max keeps an empty chart from counting minus one step.
        shown.chartWidth =
            std::max(kReportAreaWidth, charts::kLineOrigin.x() + charts::kLineStep * std::max(points - 1, 0) + 60);
        shown.area = lineChartArea(shown.chartWidth, charts::legendBottom(shownSymptoms));
        shown.drawing = surface.drawing();
        shown.drawing.origin -= shown.area.topLeft();
        if (source.diary.symptomLegend) {
            for (const charts::LegendEntry &e : chart.legend)
                shown.keyEntries << keyEntry(e.symptomText, e.colorBox);
            shown.narrowArea = lineChartArea(shown.chartWidth);
            shown.narrowDrawing = linesOnly.drawing();
            // Each drawing is shifted by the corner of its own area, as the two areas are worked
            // out separately.
            shown.narrowDrawing.origin -= shown.narrowArea.topLeft();
        }
        shown.text = charts::symptomLineChartText(chart);
        shown.data = std::move(chart);
        return shown;
    }

};

} // namespace

std::unique_ptr<ReportUnit> makeSymptomLineReport()
{
    return std::make_unique<SymptomLineReport>();
}

} // namespace vaylo
