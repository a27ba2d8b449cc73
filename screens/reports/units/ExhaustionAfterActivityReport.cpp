// Exhaustion after activity: each recorded day's activity rating beside the Exhaustion score of
// the same day or of one, two or three days later, the lag chosen by its buttons, with a plain
// sentence of what the figures show. The exhaustion that follows overdoing it often comes a day or
// two later; this puts it beside the day that came before it.

#include "analysis/AwakeAverage.h"
#include "analysis/ExhaustionAfterActivity.h"
#include "assets/Palette.h"
#include "screens/reports/ReportUnits.h"
#include "storage/DiaryDatabase.h"

#include <QCoreApplication>

namespace vaylo {

namespace {

// The report's place on the screen, in screen units: the lag buttons under the title block, the
// chart below them, the key and the sentences under the chart.
constexpr double kChoicesTop = 300;
constexpr double kChoiceWidth = 330;
constexpr double kChoiceHeight = 96;
constexpr double kChoiceStep = kChoiceWidth + 28;
constexpr QRectF kArea{40, 420, 1510, 966};
constexpr double kPlotLeft = 170;
constexpr double kPlotRight = 1220;   // room on its right for the average's name
constexpr double kBaseLine = 960;
constexpr double kUnitsPerPoint = 46;
constexpr double kWidestSlot = 96;

// Every text of the chart at the small type size, in the theme's text colour.
TextStyle textStyle(QSizeF box, bool wrap = false)
{
    TextStyle t;
    t.size = kSmallTextSize;
    t.box = box;
    t.wordWrap = wrap;
    t.colour = charts::chartTextColour();
    return t;
}

std::vector<RatedDay> ratedDays(const ReportSource &source)
{
    std::vector<RatedDay> days;
    const int last = source.lastChartDay();
    for (const DaySegmentsSymptomsRow &row : source.db().segmentsAndSymptomsByDay(source.diary.diaryNumber)) {
        if (row.dateRecorded < 1 || row.dateRecorded > last)
            continue;
        const charts::DayData d = charts::parseDay(row.dateRecorded, row.segments, row.symptoms, std::nullopt, 0);
        days.push_back({d.day, dailyRating(d.segments, source.diary.sleepPerNight),
                        row.symptoms ? std::optional<int>(d.exhaustion) : std::nullopt});
    }
    return days;
}

// The lag on show: the one chosen, else the one with the clearest rise, else the same day.
int lagShown(const ReportSource &source, const ExhaustionAfterActivity &figures)
{
    if (source.choice && *source.choice >= 0 && *source.choice <= kLongestLag)
        return *source.choice;
    return figures.clearestRise.value_or(0);
}

// The key of the exhaustion bars: "Exhaustion 2 days later".
QString exhaustionKey(int lag)
{
    return lag == 0 ? QCoreApplication::translate("Reports", "Exhaustion the same day")
                    : QCoreApplication::translate("Reports", "Exhaustion %n day(s) later", nullptr, lag);
}

// The exhaustion set beside each day's activity, within a sentence: "exhaustion 2 days later".
QString exhaustionWhen(int lag)
{
    return lag == 0 ? QCoreApplication::translate("Reports", "exhaustion the same day")
                    : QCoreApplication::translate("Reports", "exhaustion %n day(s) later", nullptr, lag);
}

QString pairText(const DayPair &p, int lag)
{
    return QCoreApplication::translate("Reports", "Day %1: activity %2%3, %4 %5",
                                       "%3 marks a most active day, %4 says when the exhaustion %5 was")
        .arg(p.day)
        .arg(p.rating)
        .arg(p.mostActive ? QCoreApplication::translate("Reports", " (most active)") : QString())
        .arg(exhaustionWhen(lag))
        .arg(p.exhaustion);
}

// The pairs as bars: the day's activity and the exhaustion `lag` days later side by side, over a
// scale of 0 to 10 with the diary's middle rating marked.
void drawPairs(RecordingSurface &surface, QVariantList &labels, const ExhaustionAfterActivity &figures, int lag)
{
    const LagFigures &f = figures.lags[std::size_t(lag)];
    const QColor grid = charts::levelColour(Level::None);
    const QColor ink = charts::chartTextColour();
    const double top = kBaseLine - 10 * kUnitsPerPoint;
    surface.lineStyle(2, grid);
    for (int v = 0; v <= 10; v += 2) {
        const double y = kBaseLine - v * kUnitsPerPoint;
        surface.moveTo({kPlotLeft, y});
        surface.lineTo({kPlotRight, y});
        if (v % 5 == 0 || v == 0)
            surface.text({kPlotLeft - 80, y - 26}, QString::number(v), textStyle({70, 52}));
    }
    surface.text({kPlotLeft - 130, top - 76}, QCoreApplication::translate(
        "Reports", "Rating and score, 0 to 10"), textStyle({800, 52}));

    const int n = int(f.pairs.size());
    const double step = n ? std::min(kWidestSlot, (kPlotRight - kPlotLeft) / n) : kWidestSlot;
    const double barWidth = step * 0.36;
    const int stride = dayLabelStride(n, n ? f.pairs.back().day : 0, step);
    for (int i = 0; i < n; ++i) {
        const DayPair &p = f.pairs[std::size_t(i)];
        const double left = kPlotLeft + step * i + step * 0.12;
        const auto bar = [&](int value, double x, const QColor &colour) {
            const double h = std::clamp(value, 0, 10) * kUnitsPerPoint;
            surface.rectangle(QRectF(x, kBaseLine - h, barWidth, h), colour);
        };
        bar(p.rating, left, charts::activityColour());
        bar(p.exhaustion, left + barWidth, charts::exhaustionColour());
        if (dayLabelShown(i, stride))
            drawDayLabel(surface, labels, left + barWidth, kBaseLine, QString::number(p.day));
    }
    // The average rating: the days whose activity bar rises above it are the most active.
    const double average = kBaseLine - figures.averageRating * kUnitsPerPoint;
    surface.lineStyle(3, ink);
    surface.moveTo({kPlotLeft, average});
    surface.lineTo({kPlotRight + 10, average});
    surface.text({kPlotRight + 20, average - 50}, QCoreApplication::translate(
        "Reports", "your average\nactivity rating"), textStyle({310, 104}));
    surface.lineStyle(0, ink);
}

class ExhaustionAfterActivityReport final : public ReportUnit {
public:
    QString name() const override { return QStringLiteral("exhaustionAfterActivity"); }
    QString buttonElement() const override { return QStringLiteral("exhaustionAfterActivityButton"); }
    QString buttonLabel() const override { return QCoreApplication::translate("Reports", "Exhaustion After Activity"); }
    QString explanation(const ReportTitles &) const override
    {
        return QCoreApplication::translate(
            "Reports", "Each day's activity beside your exhaustion that day or a few days after.");
    }

    ShownReport show(const ReportSource &source) const override
    {
        const ExhaustionAfterActivity figures = exhaustionAfterActivity(ratedDays(source));
        const int lag = lagShown(source, figures);
        const LagFigures &f = figures.lags[std::size_t(lag)];

        ShownReport shown;
        shown.surface = QStringLiteral("reportSurface");
        shown.area = kArea;
        for (int l = 0; l <= kLongestLag; ++l) {
            shown.choices << QVariantMap{{QStringLiteral("name"), QStringLiteral("lagButton%1").arg(l)},
                                         {QStringLiteral("text"), lagLabel(l)},
                                         {QStringLiteral("x"), 60 + kChoiceStep * l},
                                         {QStringLiteral("y"), kChoicesTop},
                                         {QStringLiteral("width"), kChoiceWidth},
                                         {QStringLiteral("height"), kChoiceHeight},
                                         {QStringLiteral("selected"), l == lag}};
        }

        RecordingSurface surface;
        drawPairs(surface, shown.axisLabels, figures, lag);
        // A narrow window shows the bars alone on the surface, the key and the sentences below
        // it at the window's width.
        shown.narrowDrawing = surface.drawing();
        shown.narrowDrawing.origin -= kArea.topLeft();
        // The key, then what the figures say.
        const double keyTop = kBaseLine + 70;
        shown.narrowArea = QRectF(kArea.topLeft(), QSizeF(kArea.width(), keyTop - kArea.top()));
        surface.rectangle(QRectF(kPlotLeft, keyTop + 6, 30, 30), charts::activityColour());
        surface.text({kPlotLeft + 44, keyTop}, QCoreApplication::translate(
            "Reports", "Activity of the day"), textStyle({440, 52}));
        surface.rectangle(QRectF(kPlotLeft + 500, keyTop + 6, 30, 30), charts::exhaustionColour());
        surface.text({kPlotLeft + 544, keyTop}, exhaustionKey(lag), textStyle({700, 52}));
        QString words = lagSentence(figures, lag);
        const QString clearest = clearestRiseSentence(figures);
        if (!clearest.isEmpty())
            words += QLatin1Char(' ') + clearest;
        surface.text({kPlotLeft - 130, keyTop + 76}, words, textStyle({kArea.right() - kPlotLeft + 80, 160}, true));
        surface.text({kPlotLeft - 130, keyTop + 236}, mostActiveDefinition(figures),
                     textStyle({kArea.right() - kPlotLeft + 80, 110}, true));
        shown.drawing = surface.drawing();
        shown.drawing.origin -= kArea.topLeft();
        shown.keyEntries << keyEntry(QCoreApplication::translate("Reports", "Activity of the day"), charts::activityColour())
                         << keyEntry(exhaustionKey(lag), charts::exhaustionColour());
        shown.sentences << words << mostActiveDefinition(figures);

        shown.text << QCoreApplication::translate("Reports", "%1: each day's activity rating and %2.")
                          .arg(lagLabel(lag), exhaustionWhen(lag));
        for (const DayPair &p : f.pairs)
            shown.text << pairText(p, lag);
        shown.text << lagSentence(figures, lag);
        if (!clearest.isEmpty())
            shown.text << clearest;
        shown.text << mostActiveDefinition(figures);
        shown.data = figures;
        return shown;
    }

};

} // namespace

std::unique_ptr<ReportUnit> makeExhaustionAfterActivityReport()
{
    return std::make_unique<ExhaustionAfterActivityReport>();
}

} // namespace vaylo
