/*
 * Builds activity grids from hand-made day records and checks them at two stages: the data from
 * buildActivityGrid (levels, counters, dates) and the commands drawActivityGrid leaves on a
 * recording surface. Levels lie in one flat list of 48 per line, so segment s of day d sits at (d
 * - 1) * 48 + s, and the drawn rectangles are looked up by the same index. The last test reads the
 * grid back as text instead of drawing it.
 */
#include "screens/reports/charts/ActivityGrid.h"
#include "tests/reports/chart_support.h"

#include <gtest/gtest.h>

using namespace vaylo;
using namespace vaylo::charts;
using namespace vaylo::charts::test;

namespace {

const QDate kStart(2024, 1, 30);

} // namespace

TEST(ActivityGrid, OneLinePerDayUpToTheLastDayWithGreyLinesForDaysWithoutRecord)
{
    // Today is day 3; days 1 and 3 are recorded.
    const DaySegments day1 = dayOf({{Level::Sleep, 16}, {Level::Low, 30}, {Level::High, 2}});
    const DaySegments day3 = dayOf({{Level::Sleep, 14}, {Level::Rest, 4}, {Level::Medium, 10}});   // 20 left "none"
    const ActivityGrid grid = buildActivityGrid({record(1, day1), record(3, day3)}, 3, kStart);

    ASSERT_EQ(grid.lineCount(), 3);
    // Has to stop the test on failure, because the comparisons below read up to element 143
    // without checking bounds.
    ASSERT_EQ(grid.reportActivities.size(), 3u * 48);
    EXPECT_TRUE(std::equal(day1.begin(), day1.end(), grid.reportActivities.begin()));
    EXPECT_TRUE(std::all_of(grid.reportActivities.begin() + 48, grid.reportActivities.begin() + 96,
                            [](Level l) { return l == Level::None; }));
    EXPECT_TRUE(std::equal(day3.begin(), day3.end(), grid.reportActivities.begin() + 96));
    // In the order sleep, rest, low, medium, high: sleep is 16 + 14 = 30. The 20 unset segments of
    // day 3 and the 48 of day 2 appear in no counter, so the sum is 76, not 144.
    EXPECT_EQ(grid.counters, (LevelCounters{30, 4, 30, 10, 2}));

    RecordingSurface surface;
    drawActivityGrid(surface, grid);
    const auto cells = only(surface.commands(), DrawCommand::Op::Rectangle);
    ASSERT_EQ(cells.size(), 144u);
    struct Cell { int index; QPointF topLeft; QColor colour; };
    // A cell's place follows from its index: 110 = 2 * 48 + 14, so x = 14 * 22 = 308 and y = 2 *
    // 50 = 100.
    const std::vector<Cell> table = {
        {0, {0, 0}, QColor(0x0A, 0x49, 0x7B)},       // 00:00 of day 1, sleep
        {47, {1034, 0}, QColor(0xCE, 0x45, 0x50)},   // 23:30 of day 1, high
        {48, {0, 50}, QColor(0xE5, 0xE5, 0xE5)},     // day 2 has no record
        {95, {1034, 50}, QColor(0xE5, 0xE5, 0xE5)},
        {110, {308, 100}, QColor(0x4E, 0xC7, 0xE5)}, // day 3, segment 14: rest
        {143, {1034, 100}, QColor(0xE5, 0xE5, 0xE5)},// day 3 left unset at the end
    };
    for (const Cell &c : table) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(cells[std::size_t(c.index)].rect, QRectF(c.topLeft, kGridCellSize));
        EXPECT_EQ(cells[std::size_t(c.index)].colour, c.colour);
    }
    EXPECT_EQ(surface.origin(), QPointF(kGridDateOffset, 0));
}

TEST(ActivityGrid, LinesAreDatedFromTheStartDateOverMonthAndYearEnds)
{
    struct Case { QDate start; int lastDay; QStringList labels; };
    const std::vector<Case> cases = {
        {kStart, 4, {"30 Jan", "31 Jan", "1 Feb", "2 Feb"}},
        {QDate(2023, 12, 30), 3, {"30 Dec", "31 Dec", "1 Jan"}},
        {QDate(2024, 2, 28), 3, {"28 Feb", "29 Feb", "1 Mar"}},
    };
    for (const Case &c : cases) {
        // Only day 2 has a record, so the other lines show that a date is given to days without
        // one too.
        const ActivityGrid grid = buildActivityGrid({record(2, dayOf({{Level::Low, 48}}))}, c.lastDay, c.start);
        RecordingSurface surface;
        drawActivityGrid(surface, grid);
        const auto texts = only(surface.commands(), DrawCommand::Op::Text);
        ASSERT_EQ(texts.size(), std::size_t(c.labels.size()));
        for (int line = 0; line < c.labels.size(); ++line) {
            SCOPED_TRACE(c.labels[line].toStdString());
            EXPECT_EQ(texts[std::size_t(line)].text, c.labels[line]);
            // Relative to the origin, which drawing moves right by kGridDateOffset; the labels
            // therefore start at x = 0 of the surface.
            EXPECT_EQ(texts[std::size_t(line)].point, QPointF(-kGridDateOffset, 50.0 * line));
            EXPECT_EQ(grid.dateLabels[std::size_t(line)].date, c.start.addDays(line));
        }
    }
}

TEST(ActivityGrid, RecordsOutsideTheDaysShownNeitherShowNorCount)
{
    // A record after the last day, one with day number 0 and a second record of day 2 are
    // passed over; the later day 3 still shows.
    const std::vector<DayData> days = {
        record(0, dayOf({{Level::High, 48}})),
        record(1, dayOf({{Level::Sleep, 48}})),
        record(2, dayOf({{Level::Rest, 48}})),
        record(2, dayOf({{Level::High, 48}})),
        record(3, dayOf({{Level::Low, 48}})),
        record(5, dayOf({{Level::Medium, 48}})),
    };
    const ActivityGrid grid = buildActivityGrid(days, 4, kStart);
    EXPECT_EQ(grid.lineCount(), 4);
    // Counting day 0 or the second record of day 2 would raise the last number (high) to 48, and
    // counting day 5 would raise the fourth (medium).
    EXPECT_EQ(grid.counters, (LevelCounters{48, 48, 48, 0, 0}));
    EXPECT_EQ(grid.reportActivities[3 * 48], Level::None);

    EXPECT_EQ(buildActivityGrid(days, 0, kStart).lineCount(), 0);
}

TEST(ActivityGrid, TextAlternativeGivesEachLinesHalfHoursByLevel)
{
    const ActivityGrid grid = buildActivityGrid({record(1, dayOf({{Level::Sleep, 16}, {Level::Low, 32}}))}, 2, kStart);
    // Unlike the counters, the text does report unset half-hours, so a day without a record reads
    // as 48 not set.
    EXPECT_EQ(activityGridText(grid), (QStringList{"30 Jan: 16 sleep, 0 rest, 32 low, 0 medium, 0 high, 0 not set",
                                                    "31 Jan: 0 sleep, 0 rest, 0 low, 0 medium, 0 high, 48 not set"}));
}
