// The activity grid: one line a day, 48 half-hours each in its level's colour. Shown when the
// reports are entered; its level counts are what the activity pie shows.

#include "app/AppState.h"
#include "app/VayloDiary.h"
#include "screens/reports/ReportUnits.h"
#include "screens/reports/charts/ActivityGrid.h"

#include <QCoreApplication>

namespace vaylo {

namespace {

const char *const kGridExplanation = QT_TRANSLATE_NOOP("Reports",
    "Please select which chart or graph you would like to view. The Activity Grid is a visual representation "
    "of the activity you have used. Each line represents one full day.  You can send your data and download "
    "your reports from this page.");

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
        // These plain assignments replace the counts of the grid shown before, so showing the grid
        // twice doesn't double them. ActivityPieReport::show reads the five fields and counts
        // nothing itself; if they were not written here, the pie would show the levels of an
        // earlier grid.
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
        // The area begins at 0, 0, so the drawing's origin stays as it is, where the line and bar
        // charts have to subtract their area's top left corner. The height follows the line count:
        // 14 lines make it 14 line steps high, and a grid of no lines has no height.
        shown.area = QRectF(0, 0, charts::kGridWidth, charts::kGridLineStep * grid.lineCount());
        if (diary.badges)
            shown.elements << QStringLiteral("baselineDisplayBg") << QStringLiteral("actualBaseline");
        shown.text = charts::activityGridText(grid);
        // Moved last, because the drawing, the area and the text above all still read the grid.
        shown.data = std::move(grid);
        return shown;
    }

};

} // namespace

std::unique_ptr<ReportUnit> makeGridReport()
{
    return std::make_unique<GridReport>();
}

} // namespace vaylo
