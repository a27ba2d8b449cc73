/*
 * Lays the diary out as lines of 48 half-hour cells, draws them and puts them into words.
 * buildActivityGrid does the reading and counting without a surface; drawActivityGrid and
 * activityGridText work from the grid it returns. They all rely on one flat list of cells in which
 * a cell's index alone gives its line and column, so each line must hold exactly 48 cells.
 */
#include "screens/reports/charts/ActivityGrid.h"
#include "app/DateTexts.h"
#include "app/Translations.h"

#include "assets/Palette.h"

#include <QFont>
#include <QFontMetricsF>

namespace vaylo::charts {

int LevelCounters::count(Level level) const
{
    switch (level) {
    case Level::Sleep: return sleepCounter;
    case Level::Rest: return restCounter;
    case Level::Low: return lowCounter;
    case Level::Medium: return mediumCounter;
    case Level::High: return highCounter;
    case Level::None: break;
    }
    return 0;
}

void LevelCounters::add(Level level)
{
    switch (level) {
    case Level::Sleep: ++sleepCounter; break;
    case Level::Rest: ++restCounter; break;
    case Level::Low: ++lowCounter; break;
    case Level::Medium: ++mediumCounter; break;
    case Level::High: ++highCounter; break;
    case Level::None: break;
    }
}

QPointF gridCellPosition(int cellIndex)
{
    return {kGridCellStep * (cellIndex % kSegmentsPerDay), kGridLineStep * (cellIndex / kSegmentsPerDay)};
}

ActivityGrid buildActivityGrid(const std::vector<DayData> &days, int lastDay, const QDate &startDate)
{
    ActivityGrid grid;
    // A negative lastDay would become a huge size in the reserve calls below, so it counts as no
    // lines.
    const int lines = std::max(lastDay, 0);
    grid.reportActivities.reserve(std::size_t(lines) * kSegmentsPerDay);
    grid.dateLabels.reserve(std::size_t(lines));

    DayWalk walk(days);
    for (int i = 0; i < lines; ++i) {
        const DayData *day = walk.at(i);
        // A day without a record still fills its 48 cells; leaving them out would move every later
        // day up a line, away from its date.
        const DaySegments segments = day ? day->segments : emptyDay();
        for (Level l : segments) {
            grid.reportActivities.push_back(l);
            grid.counters.add(l);
        }
        const QDate date = startDate.addDays(i);
        grid.dateLabels.push_back({QPointF(-kGridDateOffset, kGridLineStep * i),
                                   dates::dayShortMonth(date), date});
    }
    return grid;
}

TextStyle gridDateStyle()
{
    TextStyle s;
    s.size = kSmallTextSize;
    // The box ends 8 units before the first cell, which keeps the gap between date and cells.
    s.box = QSizeF(kGridDateOffset - 8, kGridLineStep);
    s.wordWrap = false;
    s.colour = chartTextColour();
    return s;
}

QString levelLetter(Level level)
{
    return level == Level::None ? QString() : levelLabel(level).left(1);
}

QColor levelLetterColour(Level level)
{
    return chartColours().levelLetter(level);
}

void drawActivityGrid(DrawingSurface &surface, const ActivityGrid &grid, bool levelLetters)
{
    surface.clear();
    // Labels have x = -166, so this shift puts them at the surface's left edge and the first cell
    // at 166.
    surface.setOrigin(QPointF(kGridDateOffset, 0));
    for (int j = 0; j < int(grid.reportActivities.size()); ++j)
        surface.rectangle(QRectF(gridCellPosition(j), kGridCellSize), levelColour(grid.reportActivities[j]));
    const TextStyle style = gridDateStyle();
    if (!levelLetters) {
        for (const GridDateLabel &label : grid.dateLabels)
            surface.text(label.position, label.text, style);
        return;
    }
    // Line by line, its date and then its letters: the order the grid is read in.
    TextStyle letter;
    letter.size = 17;
    letter.wordWrap = false;
    letter.box = kGridCellSize;
    // The letters are measured in the same family and pixel size as they are drawn in; otherwise
    // they would not sit centred in their cells.
    QFont font(letter.family);
    font.setPixelSize(int(letter.size));
    const QFontMetricsF metrics(font);
    for (int line = 0; line < grid.lineCount(); ++line) {
        const GridDateLabel &label = grid.dateLabels[std::size_t(line)];
        surface.text(label.position, label.text, style);
        for (int j = line * kSegmentsPerDay; j < (line + 1) * kSegmentsPerDay && j < int(grid.reportActivities.size()); ++j) {
            const Level l = grid.reportActivities[std::size_t(j)];
            const QString text = levelLetter(l);
            if (text.isEmpty())
                continue;
            letter.colour = levelLetterColour(l);
            const QPointF at = gridCellPosition(j)
                + QPointF((kGridCellSize.width() - metrics.horizontalAdvance(text)) / 2,
                          (kGridCellSize.height() - metrics.height()) / 2);
            surface.text(at, text, letter);
        }
    }
}

QStringList activityGridText(const ActivityGrid &grid)
{
    QStringList out;
    for (int line = 0; line < grid.lineCount(); ++line) {
        // Indexed by the level's number, with a place for None as well, so the six counts of a
        // line add up to 48. The grid's own counters can't serve here: they run over all lines and
        // leave None out.
        int counts[6] = {};
        for (int s = 0; s < kSegmentsPerDay; ++s)
            ++counts[int(grid.reportActivities[std::size_t(line) * kSegmentsPerDay + s])];
        QStringList parts;
        for (Level l : {Level::Sleep, Level::Rest, Level::Low, Level::Medium, Level::High, Level::None})
            parts << QStringLiteral("%1 %2").arg(counts[int(l)]).arg(Translations::levelWord(l));
        out << grid.dateLabels[std::size_t(line)].text + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
    }
    return out;
}

} // namespace vaylo::charts
