/*
 * Turns level counters, symptom scores and energy splits into pie items, draws them with drawChart
 * on a recording surface, and checks both the returned chart and the recorded commands. Each wedge
 * is a filled polygon: the centre, then one vertex per whole degree of its rim. Exact angles stay
 * in the chart while the drawn rim uses truncated degrees, so the tests check the two separately.
 * Drawn points are relative to the pie's centre, which is the surface's origin.
 */
#include "screens/reports/charts/PieChart.h"
#include "tests/reports/chart_support.h"

#include <gtest/gtest.h>

using namespace vaylo;
using namespace vaylo::charts;
using namespace vaylo::charts::test;

namespace {

// The whole degrees a wedge's rim runs through, read back from its vertices.
struct Rim { int first; int last; QColor colour; };

// Returns void because gtest's ASSERT macros need it. A failed ASSERT leaves only this helper, and
// the calling test carries on.
void expectWedges(const RecordingSurface &surface, const std::vector<Rim> &want)
{
    const auto shapes = fills(surface.commands());
    ASSERT_EQ(shapes.size(), want.size());
    for (std::size_t w = 0; w < want.size(); ++w) {
        SCOPED_TRACE(w);
        const Shape &s = shapes[w];
        EXPECT_EQ(s.fill, want[w].colour);
        // fills() notes the line style in effect when a fill begins, so this also requires the
        // style to be set before beginFill.
        EXPECT_EQ(s.line, QColor(Qt::white));
        EXPECT_EQ(s.lineWidth, 3);
        // One vertex for the centre plus both end degrees: a rim from 0 to 120 has 121 rim points
        // and 122 in all.
        ASSERT_EQ(s.points.size(), std::size_t(want[w].last - want[w].first + 2));
        EXPECT_EQ(s.points.front(), QPointF(0, 0));
        // Point 0 is the centre, so degree g is found at g - first + 1. Neighbouring wedges both
        // contain their shared degree, which leaves no gap between them.
        for (int g = want[w].first; g <= want[w].last; ++g)
            EXPECT_TRUE(near(s.points[std::size_t(g - want[w].first + 1)], rim(500, g))) << "degree " << g;
    }
}

const QColor kRest(0x4E, 0xC7, 0xE5), kLow(0x80, 0xC3, 0x41), kMedium(0xF7, 0xCC, 0x15), kHigh(0xCE, 0x45, 0x50),
    kSleep(0x0A, 0x49, 0x7B), kGrey(0xE5, 0xE5, 0xE5);
// The categories symptoms and energy domains are drawn in (light theme), by position.
const QColor kCategory[] = {QColor(0x22, 0x66, 0xDD), QColor(0xEE, 0x44, 0x11), QColor(0x44, 0x00, 0x77),
                            QColor(0xAA, 0x77, 0x66), QColor(0x33, 0x11, 0xFF), QColor(0x77, 0x00, 0x00),
                            QColor(0xAA, 0x66, 0x99), QColor(0x55, 0x11, 0x33)};

} // namespace

TEST(PieChart, TwoSymptomsSplitAtTheWholeDegreeOfTheirMeans)
{
    // Means 1/5 and 2/5: the first wedge ends at exactly 120 degrees, which floating-point
    // arithmetic alone puts a hair short (and so would truncate to 119).
    std::vector<DayData> days;
    // Five days, so the sums 1 and 2 become the means 1/5 and 2/5. The last argument of record is
    // the number of symptoms, which has to match the scores in each text.
    for (const char *scores : {"1,0", "0,1", "0,1", "0,0", "0,0"})
        days.push_back(record(int(days.size()) + 1, emptyDay(), QString::fromLatin1(scores), {}, 2));
    RecordingSurface surface;
    const PieChart chart = drawChart(surface, kPieCentre, kPieRadius, symptomPieItems(days, {"Exhaustion", "PENE"}));

    ASSERT_FALSE(chart.nothingToShow);
    EXPECT_EQ(surface.commands().front().op, DrawCommand::Op::Clear);
    EXPECT_EQ(surface.origin(), QPointF(785, 810));
    expectWedges(surface, {{0, 120, kCategory[0]}, {120, 360, kCategory[1]}});

    // Labels: top-left at 0.8 x radius along the middle angle, in the screen's coordinates.
    const auto labels = only(surface.commands(), DrawCommand::Op::Text);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "Exhaustion 33%");   // its name and its share
    EXPECT_TRUE(near(labels[0].point, rim(400, 60)));
    // The chart keeps label positions in surface coordinates, with the centre added, while the
    // recorded text point above is relative to the origin. The middle angle of 0 to 120 is 60, and
    // 0.8 * 500 gives the 400.
    EXPECT_TRUE(near(chart.wedges[0].labelPosition, QPointF(785, 810) + rim(400, 60)));
    EXPECT_TRUE(near(labels[1].point, rim(400, 240)));
    EXPECT_EQ(labels[1].style, pieLabelStyle());
    EXPECT_EQ(pieLabelStyle().family, "Quicksand");
    EXPECT_EQ(pieLabelStyle().box, QSizeF(500, 200));
}

TEST(PieChart, SevenSymptomsTruncateTheirRimsEachInItsOwnColour)
{
    // Scores 1..7 on one day: ends at 360 x 1/28, 3/28, 6/28, 10/28, 15/28, 21/28, 28/28.
    const QStringList names = {"Exhaustion", "PENE", "A", "B", "C", "D", "E"};
    const std::vector<DayData> days = {record(4, emptyDay(), "1,2,3,4,5,6,7", {}, 7)};
    RecordingSurface surface;
    const PieChart chart = drawChart(surface, kPieCentre, kPieRadius, symptomPieItems(days, names));
    // The ends are cut down, not rounded: 360 * 3 / 28 = 38.57 is drawn to 38 and 360 * 15 / 28 =
    // 192.86 to 192. Each wedge starts at the degree where the one before it ended.
    expectWedges(surface, {{0, 12, kCategory[0]},
                           {12, 38, kCategory[1]},
                           {38, 77, kCategory[2]},
                           {77, 128, kCategory[3]},
                           {128, 192, kCategory[4]},
                           {192, 270, kCategory[5]},
                           {270, 360, kCategory[6]}});
    // Never a level's colour, nor the grey of a half-hour not set.
    for (const QColor &c : kCategory)
        for (const QColor &level : {kRest, kLow, kMedium, kHigh, kSleep, kGrey})
            EXPECT_NE(c, level);
    ASSERT_EQ(chart.wedges.size(), 7u);
    // The chart holds the untruncated angles, here 12.857 where the rim is drawn from 12.
    EXPECT_NEAR(chart.wedges[1].startAngle, 360.0 / 28, 1e-9);
    EXPECT_NEAR(chart.wedges[1].endAngle, 360.0 * 3 / 28, 1e-9);
}

TEST(PieChart, LevelsWithoutHalfHoursDrawNoAreaButKeepTheirLabelWhereTheyWouldStart)
{
    // 16 + 32 = 48 half-hours, so sleep takes a third of the circle (120 degrees) and low the
    // other 240; the counters left alone are zero.
    LevelCounters counters;
    counters.sleepCounter = 16;
    counters.lowCounter = 32;
    RecordingSurface surface;
    const PieChart chart = drawChart(surface, kPieCentre, kPieRadius, activityPieItems(counters));

    const auto shapes = fills(surface.commands());
    ASSERT_EQ(shapes.size(), 5u);
    EXPECT_EQ(shapes[0].points.size(), 122u);   // sleep: centre, 0..120
    // Start and end are both 120, so only the centre and a single rim point remain.
    EXPECT_EQ(shapes[1].points.size(), 2u);     // rest: a line to 120, no area
    EXPECT_EQ(shapes[2].points.size(), 242u);   // low: 120..360

    const auto labels = only(surface.commands(), DrawCommand::Op::Text);
    ASSERT_EQ(labels.size(), 5u);
    // Each label's angle is the middle of its wedge; for an empty wedge that is its start. Medium
    // and high both start at 360, so their labels are expected at the same point.
    const std::vector<std::pair<QString, double>> want = {
        {"Sleep 33%", 60}, {"Rest 0%", 120}, {"Low 67%", 240}, {"Medium 0%", 360}, {"High 0%", 360}};
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(labels[i].text, want[i].first);
        EXPECT_TRUE(near(labels[i].point, rim(400, want[i].second))) << want[i].first.toStdString();
    }
    EXPECT_EQ(pieText(chart), (QStringList{"Sleep: 33%", "Rest: 0%", "Low: 67%", "Medium: 0%", "High: 0%"}));
}

TEST(PieChart, NothingToShowWhenTheTotalIsZero)
{
    const std::vector<DayData> days = {record(1, emptyDay()), record(2, emptyDay(), "0,0,0", "0,0,0,0")};
    // Zero totals reached in different ways: empty counters, days with missing or all-zero scores,
    // days with missing or all-zero energy, no days at all, and no items at all.
    const std::vector<std::vector<PieItem>> cases = {
        activityPieItems(LevelCounters{}),
        symptomPieItems(days, {"Exhaustion", "PENE", "Nausea"}),
        energyPieItems(days),
        energyPieItems({}),
        {},
    };
    for (const auto &items : cases) {
        RecordingSurface surface;
        const PieChart chart = drawChart(surface, kPieCentre, kPieRadius, items);
        EXPECT_TRUE(chart.nothingToShow);
        EXPECT_TRUE(chart.wedges.empty());
        EXPECT_TRUE(fills(surface.commands()).empty());
        EXPECT_TRUE(only(surface.commands(), DrawCommand::Op::Text).empty());
        // With a zero total the text has no lines at all, whereas a zero item in a pie that has a
        // total still gets its 0% line.
        EXPECT_TRUE(pieText(chart).isEmpty());
    }
}

TEST(PieChart, EnergyDomainsAverageOverEveryDayRecord)
{
    // A day without a split counts as four zeros, so the proportions of the recorded ones stay.
    const std::vector<DayData> days = {record(1, emptyDay(), "1,1,1", "20,40,10,30"), record(2, emptyDay()),
                                       record(3, emptyDay(), "1,1,1", "40,40,10,10")};
    const auto items = energyPieItems(days);
    ASSERT_EQ(items.size(), 4u);
    const QStringList labels = {"Cognitive Energy", "Physical Energy", "Emotional Energy", "Social Energy"};
    // The sums 60, 80, 20 and 40 are divided by three days, not by the two that have a split. The
    // percentages would be the same either way, so only these means tell the two apart.
    const std::vector<double> means = {20, 80.0 / 3, 20.0 / 3, 40.0 / 3};
    const std::vector<QColor> colours = {kCategory[0], kCategory[1], kCategory[2], kCategory[3]};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(items[i].lab, labels[int(i)]);
        EXPECT_NEAR(items[i].val, means[i], 1e-12);
        EXPECT_EQ(items[i].color, colours[i]);
    }
    RecordingSurface surface;
    const PieChart chart = drawChart(surface, kPieCentre, kPieRadius, items);
    // The means add up to 200 / 3, so cognitive energy is 20 / 66.67 = 30%.
    EXPECT_EQ(pieText(chart),
              (QStringList{"Cognitive Energy: 30%", "Physical Energy: 40%", "Emotional Energy: 10%", "Social Energy: 20%"}));
}
