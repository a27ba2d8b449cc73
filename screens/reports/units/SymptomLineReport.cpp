// The symptom line chart: a line per symptom over the day records, with its legend. On paper each
// symptom has a chart of its own, so that every line reads printed in grey.

#include "app/Translations.h"
#include "screens/reports/ReportUnits.h"
#include "screens/reports/charts/LineChart.h"
#include "screens/reports/charts/SymptomLineChart.h"
#include "screens/reports/clinic/ClinicCharts.h"
#include "screens/reports/clinic/ClinicDocument.h"

#include <QFontMetricsF>

#include <QCoreApplication>

namespace vaylo {

namespace {

// Symptom charts on paper: two side by side.
constexpr int kChartsPerRow = 2;
constexpr double kChartHeight = 150;   // points, the symptom's name included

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

    void printPages(ClinicDocument &doc, const ReportSource &source) const override
    {
        const QStringList &symptoms = source.diary.symptoms;
        if (symptoms.isEmpty())
            return;
        const auto days = source.chartDays();
        doc.heading(QStringLiteral("Symptoms over the days"));
        if (days.empty()) {
            doc.paragraph(QStringLiteral("No days to show yet."));
            return;
        }
        doc.paragraph(QStringLiteral("A chart for each symptom: its score (0 to 10) on each recorded day, "
                                     "numbered by the day of the diary."));
        doc.keepWithNext();
        for (int first = 0; first < symptoms.size(); first += kChartsPerRow) {
            doc.block(kChartHeight, [&doc, days, symptoms, first](QPainter &p, const QRectF &r) {
                constexpr double u = ClinicDocument::kUnitsPerPoint;
                const double gap = 16 * u;
                const double width = (r.width() - gap * (kChartsPerRow - 1)) / kChartsPerRow;
                for (int k = 0; k < kChartsPerRow && first + k < symptoms.size(); ++k) {
                    const int s = first + k;
                    const QRectF box(r.left() + k * (width + gap), r.top(), width, r.height());
                    paintSymptom(p, doc, box, days, s, symptoms[s]);
                }
            });
        }
    }

private:
    static void paintSymptom(QPainter &p, const ClinicDocument &doc, const QRectF &box,
                             const std::vector<charts::DayData> &days, int symptom, const QString &name)
    {
        constexpr double u = ClinicDocument::kUnitsPerPoint;
        const QFont f = doc.font(10, true);
        const double nameHeight = QFontMetricsF(f).lineSpacing() + 2 * u;
        p.save();
        p.setFont(f);
        p.setPen(ClinicDocument::kText);
        QTextOption option(name.isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft);
        option.setTextDirection(name.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        p.drawText(QRectF(box.left(), box.top(), box.width(), nameHeight), name, option);
        p.restore();

        // This symptom's scores alone, drawn by the chart of all symptoms.
        std::vector<charts::DayData> own;
        own.reserve(days.size());
        for (const charts::DayData &d : days) {
            charts::DayData one;
            one.day = d.day;
            one.scores = {std::size_t(symptom) < d.scores.size() ? d.scores[std::size_t(symptom)] : 0};
            own.push_back(std::move(one));
        }
        const int points = int(own.size());
        DesignSpan span;
        span.left = charts::kLineOrigin.x() - charts::kLineStep / 2;
        span.right = charts::kLineOrigin.x() + charts::kLineStep * (points - 0.5);
        span.top = charts::kLineOrigin.y() - 10 * charts::kLinePointHeight;
        span.base = charts::kLineOrigin.y();
        std::vector<std::pair<double, QString>> labels;
        for (int i = 0; i < points; ++i) {
            if (points <= 14 || i == 0 || i + 1 == points || own[std::size_t(i)].day % 7 == 0)
                labels.emplace_back(charts::kLineOrigin.x() + charts::kLineStep * i, QString::number(own[std::size_t(i)].day));
        }
        const QRectF chartBox(box.left(), box.top() + nameHeight, box.width(), box.height() - nameHeight);
        const QTransform place = paintScoreAxes(p, doc, chartBox, span, labels, QStringLiteral("Score"),
                                                QStringLiteral("Day of the diary"));
        PainterSurface surface(p, place, u * 0.3);
        charts::drawSymptomLineChart(surface, own, QStringList{name}, false);
    }
};

} // namespace

std::unique_ptr<ReportUnit> makeSymptomLineReport()
{
    return std::make_unique<SymptomLineReport>();
}

} // namespace vaylo
