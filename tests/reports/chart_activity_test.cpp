/*
 * Follows a day's levels through the daily rating into bars and line points, and compares the
 * results with numbers worked out by hand. No window is needed: a recording surface keeps the draw
 * commands, and the tests filter them for rectangles or polylines. The rating is tested first
 * because both charts take their activity value from it, while exhaustion is the first of the
 * stored symptom scores. The charts differ in two ways: bars stop at 10 points and skip days
 * without a record, whereas lines have no cap and drop to zero on such days.
 */
#include "analysis/AwakeAverage.h"
#include "screens/reports/charts/ActivityCharts.h"
#include "tests/reports/chart_support.h"

#include <gtest/gtest.h>

using namespace vaylo;
using namespace vaylo::charts;
using namespace vaylo::charts::test;

namespace {

// With 8 hours of sleep a night the 16 sleep segments cancel out exactly, so each of these days
// rates as the points of its waking level.
const DaySegments kActiveDay = dayOf({{Level::Sleep, 16}, {Level::High, 32}});     // rates 10 at 8 h sleep
const DaySegments kMediumDay = dayOf({{Level::Sleep, 16}, {Level::Medium, 32}});   // rates 6
const DaySegments kLowDay = dayOf({{Level::Sleep, 16}, {Level::Low, 32}});         // rates 4

} // namespace

// The cases fit (points - 2 * sleepPerNight) / (48 - 2 * sleepPerNight), with 10 points for a high
// segment, 6 medium, 4 low, 2 rest, 1 sleep and 0 none. All high at 8 hours gives (480 - 16) / 32
// = 14.5, rounded to 15. At 24 hours the divisor is 0, and the rating falls back to 0.
TEST(DailyRating, IsTheRoundedAwakeAverageOfTheDayAlone)
{
    struct Case { DaySegments day; int sleepPerNight; int rating; };
    const std::vector<Case> cases = {
        {kActiveDay, 8, 10},
        {kMediumDay, 8, 6},
        {kLowDay, 8, 4},
        {dayOf({{Level::High, 48}}), 8, 15},     // 14.5 rounds up
        {emptyDay(), 12, -1},                    // -24 / 24
        {dayOf({{Level::Sleep, 16}, {Level::Rest, 31}, {Level::Low, 1}}), 8, 2},   // 2.0625
        {dayOf({{Level::Sleep, 16}, {Level::Low, 16}, {Level::Rest, 16}}), 8, 3},   // 3.0 exactly
        {dayOf({{Level::Sleep, 47}, {Level::High, 1}}), 23, 6},                      // (57 - 46) / 2 = 5.5
        {emptyDay(), 24, 0},                     // no awake segment: no finite value
        {dayOf({{Level::High, 48}}), 24, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(dailyRating(c.day, c.sleepPerNight), c.rating) << encodings::formatSegments(c.day).toStdString();
    EXPECT_FALSE(std::isfinite(dayAwakeAverage(emptyDay(), 24)));
    // Halves go towards positive infinity, also below zero. std::round would give -1 and -2 here,
    // since it rounds halves away from zero.
    EXPECT_EQ(roundHalfUp(-0.5), 0);
    EXPECT_EQ(roundHalfUp(-1.5), -1);
}

TEST(ActivityBarChart, RecordedDaysStandInTheirSlotsAndOthersStayEmpty)
{
    const std::vector<DayData> days = {record(1, kActiveDay, "7,1,1"), record(2, kMediumDay, "3,0,0"),
                                       record(5, kLowDay, "10,2,2")};
    // dayIndex counts from 0 while records count days from 1, so day 5 stands in slot 4.
    struct Slot { int dayIndex; bool recorded; QRectF activity; QRectF exhaustion; };
    struct Case { BarGeometry geometry; std::vector<Slot> want; };
    // A point is 100 units high and the base line is at y 1210, so rating 4 has its top at 1210 -
    // 400 = 810. Days are 30 units apart in the reports and 20 in the archive: day 5 starts at 180
    // + 4 * 30 = 300, or at 180 + 4 * 20 = 260.
    const std::vector<Case> cases = {
        {BarGeometry::reports(),
         {{0, true, {180, 210, 15, 1000}, {195, 510, 15, 700}},
          {1, true, {210, 610, 15, 600}, {225, 910, 15, 300}},
          {2, false, {}, {}},
          {3, false, {}, {}},
          {4, true, {300, 810, 15, 400}, {315, 210, 15, 1000}}}},
        // The archived report's narrower, closer bars.
        {BarGeometry::archive(),
         {{0, true, {180, 210, 10, 1000}, {190, 510, 10, 700}},
          {1, true, {200, 610, 10, 600}, {210, 910, 10, 300}},
          {2, false, {}, {}},
          {3, false, {}, {}},
          {4, true, {260, 810, 10, 400}, {270, 210, 10, 1000}}}},
    };
    for (const Case &c : cases) {
        RecordingSurface surface;
        const BarChart chart = drawActivityBarChart(surface, days, 8, c.geometry);
        // Slots run up to the last recorded day, here 5, and include the empty days 3 and 4. The
        // size is asserted first because the loop indexes both lists.
        ASSERT_EQ(chart.daySlots.size(), c.want.size());
        std::vector<DrawCommand> want;
        for (std::size_t i = 0; i < c.want.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(chart.daySlots[i].dayIndex, c.want[i].dayIndex);
            EXPECT_EQ(chart.daySlots[i].recorded, c.want[i].recorded);
            if (c.want[i].recorded) {
                EXPECT_EQ(chart.daySlots[i].activityBar, c.want[i].activity);
                EXPECT_EQ(chart.daySlots[i].exhaustionBar, c.want[i].exhaustion);
            }
        }
        // Exactly the recorded days' bars are drawn, activity green then exhaustion red.
        const auto bars = only(surface.commands(), DrawCommand::Op::Rectangle);
        ASSERT_EQ(bars.size(), 6u);
        for (std::size_t b = 0; b < 6; ++b)
            EXPECT_EQ(bars[b].colour, b % 2 ? exhaustionColour() : activityColour());
        // Bars are numbered by recorded day, not by slot. Days 1 and 2 take bars 0 to 3, so bars 4
        // and 5 belong to day 5, the third record.
        EXPECT_EQ(bars[4].rect, c.want[4].activity);
        EXPECT_EQ(bars[5].rect, c.want[4].exhaustion);
    }
}

TEST(ActivityBarChart, BarsAreCappedAboveAndHangBelowTheBaseLine)
{
    struct Case { const char *what; DaySegments day; int sleepPerNight; QString symptoms; QRectF activity; QRectF exhaustion; };
    // Only the top is limited. A negative rating starts at the base line and grows downwards
    // without a cap: an empty day at 23 hours rates (0 - 46) / 2 = -23, which is 2300 units.
    const std::vector<Case> cases = {
        {"rating 15 is cut to full height", dayOf({{Level::High, 48}}), 8, "10,0,0", {180, 210, 15, 1000}, {195, 210, 15, 1000}},
        {"rating -1 hangs 100 below", emptyDay(), 12, "0,0,0", {180, 1210, 15, 100}, {195, 1210, 15, 0}},
        {"rating -23 hangs 2300 below", emptyDay(), 23, "1,0,0", {180, 1210, 15, 2300}, {195, 1110, 15, 100}},
        {"no finite rating counts 0", dayOf({{Level::High, 48}}), 24, "5,0,0", {180, 1210, 15, 0}, {195, 710, 15, 500}},
        {"a stored score above 10 reads as 10", kLowDay, 8, "42,0,0", {180, 810, 15, 400}, {195, 210, 15, 1000}},
    };
    for (const Case &c : cases) {
        RecordingSurface surface;
        const BarChart chart = drawActivityBarChart(surface, {record(1, c.day, c.symptoms)}, c.sleepPerNight);
        ASSERT_EQ(chart.daySlots.size(), 1u) << c.what;
        EXPECT_EQ(chart.daySlots[0].activityBar, c.activity) << c.what;
        EXPECT_EQ(chart.daySlots[0].exhaustionBar, c.exhaustion) << c.what;
    }
}

TEST(ActivityBarChart, ARecordWithoutSymptomsHasNoExhaustionAndNoRecordsNoSlots)
{
    RecordingSurface surface;
    // Day 1 has no record but still takes a slot before day 2, so slot 1 is the recorded one.
    // Missing scores count as exhaustion 0.
    const BarChart chart = drawActivityBarChart(surface, {record(2, kLowDay)}, 8);
    ASSERT_EQ(chart.daySlots.size(), 2u);
    EXPECT_EQ(chart.daySlots[1].exhaustion, 0);
    EXPECT_EQ(activityBarChartText(chart), (QStringList{"Day 1: not recorded", "Day 2: activity 4, exhaustion 0"}));

    RecordingSurface empty;
    EXPECT_TRUE(drawActivityBarChart(empty, {}, 8).daySlots.empty());
    EXPECT_TRUE(only(empty.commands(), DrawCommand::Op::Rectangle).empty());
}

TEST(ActivityLineChart, OnePointPerDayToTheLastDayWithZeroForDaysWithoutRecord)
{
    // Days 1, 2 and 5 recorded, today is day 6; a record after today is not shown.
    const std::vector<DayData> days = {record(1, kActiveDay, "7,1,1"), record(2, dayOf({{Level::High, 48}}), "3,0,0"),
                                       record(5, emptyDay(), "10,2,2"), record(7, kLowDay, "9,9,9")};
    RecordingSurface surface;
    const ActivityLineChart chart = drawActivityLineChart(surface, days, 6, 12);

    // At 12 h sleep: 16 sleep + 32 high rates (336 - 24) / 24 = 13; all high (480 - 24) / 24 = 19.
    const int activeRating = dailyRating(kActiveDay, 12), highRating = dailyRating(dayOf({{Level::High, 48}}), 12);
    // The points below are written out for these two ratings. If the rating rule changes, the test
    // stops here and not at a list of coordinates.
    ASSERT_EQ(activeRating, 13);
    ASSERT_EQ(highRating, 19);
    // Line points are relative to this origin, with y growing downwards, so a positive value has a
    // negative y.
    EXPECT_EQ(surface.origin(), QPointF(180, 1200));
    const auto lines = polylines(surface.commands());
    ASSERT_EQ(lines.size(), 2u);
    struct Line { QColor colour; std::vector<QPointF> points; };
    // Each line starts with its first point twice and then moves 50 units a day, so six days give
    // seven points. Day 5 stands at x = 4 * 50 = 200, and day 7 is left out because the chart ends
    // at day 6.
    const std::vector<Line> want = {
        // Uncapped: 13 and 19 points stand 1300 and 1900 up; the empty day 5 rates -1.
        {activityColour(), {{0, -1300}, {0, -1300}, {50, -1900}, {100, 0}, {150, 0}, {200, 100}, {250, 0}}},
        {exhaustionColour(), {{0, -700}, {0, -700}, {50, -300}, {100, 0}, {150, 0}, {200, -1000}, {250, 0}}},
    };
    for (std::size_t l = 0; l < 2; ++l) {
        SCOPED_TRACE(l);
        EXPECT_EQ(lines[l].line, want[l].colour);
        EXPECT_EQ(lines[l].lineWidth, 6);
        EXPECT_EQ(lines[l].points, want[l].points);
    }
    EXPECT_EQ(activityLineChartText(chart),
              (QStringList{"Day 1: activity 13, exhaustion 7", "Day 2: activity 19, exhaustion 3", "Day 3: not recorded",
                           "Day 4: not recorded", "Day 5: activity -1, exhaustion 10", "Day 6: not recorded"}));
}

TEST(ActivityLineChart, LastRecordedDayEndsAnArchivedDiaryAndNoFiniteRatingIsZero)
{
    const std::vector<DayData> days = {record(1, kActiveDay, "2,0,0"), record(3, dayOf({{Level::High, 48}}), "4,0,0")};
    RecordingSurface surface;
    // The last record is day 3, so the line has three days. At 24 hours of sleep no rating is
    // finite, which keeps the activity line flat at 0 while exhaustion still shows 2, 0 and 4.
    drawActivityLineChart(surface, days, lastRecordedDay(days), 24);
    const auto lines = polylines(surface.commands());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].points, (std::vector<QPointF>{{0, 0}, {0, 0}, {50, 0}, {100, 0}}));
    EXPECT_EQ(lines[1].points, (std::vector<QPointF>{{0, -200}, {0, -200}, {50, 0}, {100, -400}}));

    // A single day leaves a line of zero length; no day draws nothing.
    RecordingSurface one;
    // The last day passed in decides the length, not the records: day 3 is in the list but not
    // drawn. At 8 hours day 1 rates 10, hence y = -1000.
    drawActivityLineChart(one, days, 1, 8);
    EXPECT_EQ(polylines(one.commands())[0].points, (std::vector<QPointF>{{0, -1000}, {0, -1000}}));
    RecordingSurface none;
    // With 0 as the last day not even the doubled first point is drawn, although the list holds
    // records.
    drawActivityLineChart(none, days, 0, 8);
    EXPECT_TRUE(polylines(none.commands()).empty());
}
