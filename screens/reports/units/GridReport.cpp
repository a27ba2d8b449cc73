// The activity grid: one line a day, 48 half-hours each in its level's colour. Shown when the
// reports are entered; its level counts are what the activity pie shows.

#include "app/AppState.h"
#include "app/DateTexts.h"
#include "app/VayloDiary.h"
#include "screens/reports/ReportUnits.h"
#include "screens/reports/charts/ActivityGrid.h"
#include "screens/reports/clinic/ClinicCharts.h"
#include "screens/reports/clinic/ClinicDocument.h"

#include <QFontMetricsF>

#include <array>

#include <QCoreApplication>

namespace vaylo {

namespace {

const char *const kGridExplanation = QT_TRANSLATE_NOOP("Reports",
    "Please select which chart or graph you would like to view. The Activity Grid is a visual representation "
    "of the activity you have used. Each line represents one full day.  You can send your data and download "
    "your reports from this page.");

// Lines of the grid on paper: a week to a block, the hours above each.
constexpr int kLinesPerBlock = 7;
constexpr double kHourScalePoints = 14;

// The lines [first, first + count) of `grid`, dated "5 Mar" (a month in words reads the same
// everywhere), as drawActivityGrid draws a grid of their own.
charts::ActivityGrid gridPart(const charts::ActivityGrid &grid, int first, int count)
{
    charts::ActivityGrid part;
    part.reportActivities.assign(grid.reportActivities.begin() + first * kSegmentsPerDay,
                                 grid.reportActivities.begin() + (first + count) * kSegmentsPerDay);
    for (int i = 0; i < count; ++i) {
        charts::GridDateLabel label = grid.dateLabels[std::size_t(first + i)];
        label.position.setY(charts::kGridLineStep * i);
        if (label.date.isValid())
            label.text = dates::dayShortMonth(label.date);
        part.dateLabels.push_back(label);
    }
    return part;
}

class GridReport final : public ReportUnit {
public:
    QString name() const override { return QStringLiteral("grid"); }
    QString buttonElement() const override { return QStringLiteral("activityGridButton"); }
    QString buttonLabel() const override { return QCoreApplication::translate("Reports", "Activity Grid"); }
    QString title(const ReportTitles &titles) const override { return titles.gridTitle; }
    QString explanation(const ReportTitles &) const override { return QCoreApplication::translate("Reports", kGridExplanation); }

    ShownReport show(const ReportSource &source) const override
    {
        const ReportedDiary &diary = source.diary;
        charts::ActivityGrid grid = charts::buildActivityGrid(source.segmentDays(), diary.lastDay, diary.startDate);

        // The counts the activity pie shows.
        AppState &s = source.app.state;
        s.sleepCounter = grid.counters.sleepCounter;
        s.restCounter = grid.counters.restCounter;
        s.lowCounter = grid.counters.lowCounter;
        s.mediumCounter = grid.counters.mediumCounter;
        s.highCounter = grid.counters.highCounter;

        ShownReport shown;
        shown.surface = QStringLiteral("activityGridHolder");
        RecordingSurface surface;
        charts::drawActivityGrid(surface, grid);
        shown.drawing = surface.drawing();
        shown.area = QRectF(0, 0, charts::kGridWidth, charts::kGridLineStep * grid.lineCount());
        if (diary.badges)
            shown.elements << QStringLiteral("baselineDisplayBg") << QStringLiteral("actualBaseline");
        shown.text = charts::activityGridText(grid);
        shown.data = std::move(grid);
        return shown;
    }

    void printPages(ClinicDocument &doc, const ReportSource &source) const override
    {
        const ReportedDiary &diary = source.diary;
        const charts::ActivityGrid grid = charts::buildActivityGrid(source.segmentDays(), diary.lastDay, diary.startDate);
        doc.pageBreak();
        doc.heading(QStringLiteral("Activity grid"));
        doc.paragraph(QStringLiteral("One line a day, from midnight to midnight in 48 half-hours. Each half-hour "
                                     "shows the level recorded for it, by colour and by its letter."));
        doc.keepWithNext();
        doc.block(18, [&doc](QPainter &p, const QRectF &r) {
            double x = r.left();
            for (Level l : {Level::Sleep, Level::Rest, Level::Low, Level::Medium, Level::High, Level::None}) {
                x = paintKeyEntry(p, doc, QPointF(x, r.top()), charts::levelColour(l), charts::levelLetter(l),
                                  charts::levelLetterColour(l),
                                  l == Level::None ? QStringLiteral("Not recorded") : charts::levelLabel(l));
            }
        });
        doc.keepWithNext();
        if (grid.lineCount() == 0) {
            doc.paragraph(QStringLiteral("No days to show yet."));
            return;
        }
        const double scale = doc.columnWidth() / (charts::kGridDateOffset + kSegmentsPerDay * charts::kGridCellStep);
        for (int first = 0; first < grid.lineCount(); first += kLinesPerBlock) {
            const int count = std::min(kLinesPerBlock, grid.lineCount() - first);
            const double height = kHourScalePoints + charts::kGridLineStep * count * scale;
            doc.block(height, [&doc, part = gridPart(grid, first, count), scale](QPainter &p, const QRectF &r) {
                constexpr double u = ClinicDocument::kUnitsPerPoint;
                const double s = scale * u;   // device units per design unit
                // The hours above the columns, every three hours.
                const QFont f = doc.font(7);
                const QFontMetricsF metrics(f);
                p.setFont(f);
                for (int h = 0; h <= 24; h += 3) {
                    const double x = r.left() + (charts::kGridDateOffset + h * 2 * charts::kGridCellStep) * s;
                    p.setPen(ClinicDocument::kMuted);
                    p.drawText(QRectF(x - 20 * u, r.top(), 40 * u, metrics.height()), Qt::AlignHCenter | Qt::AlignTop,
                               QStringLiteral("%1:00").arg(h, 2, 10, QLatin1Char('0')));
                    p.setPen(QPen(ClinicDocument::kRule, 0.5 * u));
                    p.drawLine(QPointF(x, r.top() + (kHourScalePoints - 4) * u), QPointF(x, r.top() + kHourScalePoints * u));
                }
                QTransform place;
                place.translate(r.left(), r.top() + kHourScalePoints * u);
                place.scale(s, s);
                PainterSurface surface(p, place, s);
                charts::drawActivityGrid(surface, part, true);
            });
        }
    }
};

} // namespace

std::unique_ptr<ReportUnit> makeGridReport()
{
    return std::make_unique<GridReport>();
}

} // namespace vaylo
