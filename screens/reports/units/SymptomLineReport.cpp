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
        RecordingSurface surface;
        charts::SymptomLineChart chart =
            charts::drawSymptomLineChart(surface, days, shownSymptoms, source.diary.symptomLegend);
        // One step per day record, labelled with the record's day.
        const int points = int(chart.recordDays.size());
        const int stride = dayLabelStride(points, points > 0 ? chart.recordDays.back() : 0, charts::kLineStep);
        for (int i = 0; i < points; ++i) {
            if (dayLabelShown(i, stride))
                drawDayLabel(surface, shown.axisLabels, charts::kLineOrigin.x() + charts::kLineStep * i,
                             charts::kLineOrigin.y(), QString::number(chart.recordDays[std::size_t(i)]));
        }
        shown.chartWidth =
            std::max(kReportAreaWidth, charts::kLineOrigin.x() + charts::kLineStep * std::max(points - 1, 0) + 60);
        shown.area = lineChartArea(shown.chartWidth, charts::legendBottom(shownSymptoms));
        shown.drawing = surface.drawing();
        shown.drawing.origin -= shown.area.topLeft();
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
