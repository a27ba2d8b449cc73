// Where the half-hour circles lie and which circle a point or a stroke falls on.
#include "screens/recording/ActivityLayout.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>

using namespace vaylo;
namespace layout = vaylo::activityLayout;

TEST(ActivityLayout, TheCirclesCarryTheTimeOfDay)
{
    // Two blocks of twelve hours, an hour per column, its first half above its second.
    for (int i = 0; i < 48; ++i) {
        SCOPED_TRACE(i);
        const int hour = i / 2;
        EXPECT_EQ(layout::blockOf(i), hour / 12);
        EXPECT_EQ(layout::columnOf(i), hour % 12);
        EXPECT_EQ(layout::rowOf(i), i % 2);
    }
    EXPECT_EQ(layout::centreOf(0), QPointF(199, 390));
    EXPECT_EQ(layout::centreOf(1), QPointF(199, 390 + 132));
    EXPECT_EQ(layout::centreOf(2), QPointF(349, 390));
    EXPECT_EQ(layout::centreOf(23), QPointF(199 + 11 * 150, 390 + 132));
    EXPECT_EQ(layout::centreOf(24), QPointF(199, 390 + 362));
    // The row of twelve is centred on the 2048-unit screen, and every circle is a full touch target.
    EXPECT_DOUBLE_EQ(layout::centreOf(0).x() + layout::centreOf(22).x(), 2048);
    EXPECT_GE(layout::kCircleDiameter, 88);
    EXPECT_EQ(layout::halfHourText(0), "00:00 to 00:30");
    EXPECT_EQ(layout::halfHourText(19), "09:30 to 10:00");
    EXPECT_EQ(layout::halfHourText(47), "23:30 to 24:00");
}

TEST(ActivityLayout, APointIsOnTheCircleItLiesInOrOnNone)
{
    for (int i = 0; i < 48; ++i) {
        const QPointF c = layout::centreOf(i);
        EXPECT_EQ(layout::circleAt(c), i);
        // Near the rim, on each side.
        EXPECT_EQ(layout::circleAt(c + QPointF(60, 0)), i);
        EXPECT_EQ(layout::circleAt(c + QPointF(0, -60)), i);
        EXPECT_EQ(layout::circleAt(c + QPointF(-42, 42)), i);
    }
    const QPointF c0 = layout::centreOf(0);
    struct Miss {
        const char *where;
        QPointF p;
    };
    for (const Miss &m : {Miss{"between two columns", c0 + QPointF(75, 0)},
                          Miss{"between the rows of an hour", c0 + QPointF(0, 66)},
                          Miss{"between the blocks", QPointF(199, (390 + 132 + 390 + 362) / 2.0)},
                          Miss{"the corner between four circles", c0 + QPointF(75, 66)},
                          Miss{"left of the first column", QPointF(50, 390)},
                          Miss{"right of the last column", QPointF(2000, 390)},
                          Miss{"above the blocks", QPointF(199, 250)},
                          Miss{"below the blocks", QPointF(199, 1000)}}) {
        SCOPED_TRACE(m.where);
        EXPECT_EQ(layout::circleAt(m.p), -1);
    }
}

TEST(ActivityLayout, AStrokeMeetsEveryCircleOnItsWayInOrder)
{
    // Along the morning's upper row in one fast move: all twelve hours' first halves.
    EXPECT_EQ(layout::circlesAlong(layout::centreOf(0), layout::centreOf(22)),
              (std::vector<int>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22}));
    // Backwards, from the gap beside 10:00: the start is a circle too when the stroke begins in a gap.
    EXPECT_EQ(layout::circlesAlong(layout::centreOf(20) + QPointF(75, 0), layout::centreOf(16)),
              (std::vector<int>{20, 18, 16}));
    // Down one column: the two halves of 03:00, then the two of 15:00.
    EXPECT_EQ(layout::circlesAlong(layout::centreOf(6) - QPointF(0, 100), layout::centreOf(31) + QPointF(0, 100)),
              (std::vector<int>{6, 7, 30, 31}));
    // A jitter inside one circle meets nothing new.
    EXPECT_TRUE(layout::circlesAlong(layout::centreOf(9), layout::centreOf(9) + QPointF(8, -5)).empty());
    // Leaving and coming back is a new visit.
    EXPECT_EQ(layout::circlesAlong(layout::centreOf(0), layout::centreOf(2)), (std::vector<int>{2}));
}

// --- the narrow arrangements: the day reflowed into blocks that fit a phone's or a tablet's width

namespace {

struct NarrowCase {
    const char *window;
    double width;   // the page's width inside its margins
    int hoursPerBlock;
    double height = 0;   // what the page has for the circles; 0: as much as they need
};

void PrintTo(const NarrowCase &c, std::ostream *os)
{
    *os << c.window << " (" << c.width << " px)";
}

class NarrowArrangement : public testing::TestWithParam<NarrowCase> {
protected:
    layout::Arrangement a = layout::narrowArrangement(GetParam().width, GetParam().height);
};

// The circles a finger passes over, found by walking the line in steps far finer than a circle.
std::vector<int> passedOver(const layout::Arrangement &a, QPointF from, QPointF to)
{
    std::vector<int> hits;
    int last = a.circleAt(from);
    const QPointF d = to - from;
    const int steps = std::max(1, int(std::ceil(std::hypot(d.x(), d.y()) / 0.05)));
    for (int i = 1; i <= steps; ++i) {
        const int c = a.circleAt(from + d * (double(i) / steps));
        if (c >= 0 && c != last)
            hits.push_back(c);
        last = c;
    }
    return hits;
}

} // namespace

TEST_P(NarrowArrangement, EveryCircleIsATouchTargetInsideTheWidthInTimeOrder)
{
    EXPECT_EQ(a.hoursPerBlock, GetParam().hoursPerBlock);
    EXPECT_EQ(a.blocks() * a.hoursPerBlock, 24);
    EXPECT_GE(a.circleDiameter, layout::kMinDiameter);
    if (GetParam().height > 0 && a.bottom() <= GetParam().height) {
        // A page tall enough for the day at a larger size gets it.
        EXPECT_GT(a.circleDiameter, layout::kMaxDiameter);
        EXPECT_LE(a.circleDiameter, layout::kLargestDiameter);
    } else {
        EXPECT_LE(a.circleDiameter, layout::kMaxDiameter);
    }
    const double r = a.circleDiameter / 2;
    double closest = 1e9;
    for (int i = 0; i < 48; ++i) {
        SCOPED_TRACE(i);
        const QPointF c = a.centreOf(i);
        EXPECT_GE(c.x() - r, -1e-9);
        EXPECT_LE(c.x() + r, GetParam().width + 1e-9);
        // Below the first block's hour labels, above the last circles' edge.
        EXPECT_GE(c.y() - r, layout::kHourBand - 1e-9);
        EXPECT_LE(c.y() + r, a.bottom() + 1e-9);
        EXPECT_EQ(a.circleAt(c), i);
        EXPECT_EQ(a.circleAt(c + QPointF(r, 0)), i);
        EXPECT_EQ(a.circleAt(c - QPointF(0, r)), i);
        // The hour of a segment: its block's first hour and its column.
        EXPECT_EQ(a.firstHourOf(a.blockOf(i)) + a.columnOf(i), i / 2);
        EXPECT_EQ(a.rowOf(i), i % 2);
        for (int j = i + 1; j < 48; ++j) {
            const QPointF d = a.centreOf(j) - c;
            closest = std::min(closest, std::hypot(d.x(), d.y()));
        }
    }
    // At least the gap between any two circles, and their press zones never touch.
    EXPECT_GE(closest - a.circleDiameter, layout::kMinGap - 1e-9);
    EXPECT_LT(2 * a.hitRadius, closest);
    EXPECT_GT(a.hitRadius, r);
    // Between one block's lower circles and the next one's upper circles: room for the hour labels.
    for (int b = 1; b < a.blocks(); ++b)
        EXPECT_GE(a.blockTop(b) - a.blockTop(b - 1) - a.rowPitch - a.circleDiameter, layout::kHourBand + layout::kMinGap);
    // The right edge reaches the page's, to a pixel a column: what is left goes between them.
    EXPECT_LE(a.right(), GetParam().width);
    EXPECT_GT(a.right(), GetParam().width - a.hoursPerBlock);
    // Whole pixels: the boxes drawn are the boxes a screen reader is told.
    for (int i = 0; i < 48; ++i) {
        const QPointF corner = a.centreOf(i) - QPointF(r, r);
        EXPECT_EQ(corner, QPointF(std::round(corner.x()), std::round(corner.y()))) << i;
    }
}

TEST_P(NarrowArrangement, AStrokeInAnyDirectionPaintsEveryCircleItPassesAndNoOther)
{
    // Strokes across the whole arrangement in one move (the points a finger reports can be far
    // apart): along rows, down columns, diagonals both ways, grazing rims, and from gaps.
    std::vector<std::pair<QPointF, QPointF>> strokes;
    const double w = a.right(), h = a.bottom();
    const QPointF c0 = a.centreOf(0), cLast = a.centreOf(47);
    strokes.push_back({c0, a.centreOf(2 * a.hoursPerBlock - 2)});      // the first block's upper row
    strokes.push_back({a.centreOf(2 * a.hoursPerBlock - 1), a.centreOf(1)});   // its lower row, backwards
    strokes.push_back({c0, cLast});                                      // corner to corner
    strokes.push_back({cLast, c0});
    strokes.push_back({QPointF(w, 0), QPointF(0, h)});
    strokes.push_back({QPointF(c0.x(), -10), QPointF(c0.x(), h + 10)});  // down the first column
    strokes.push_back({QPointF(c0.x() + a.hitRadius - 0.5, 0), QPointF(c0.x() + a.hitRadius - 0.5, h)});   // grazing rims
    strokes.push_back({QPointF(-5, c0.y() + a.hitRadius - 0.3), QPointF(w + 5, c0.y() + a.hitRadius - 0.3)});
    for (int i = 0; i < 200; ++i) {
        // A fixed spread of lines at many angles through the blocks.
        const double t = i * 0.618034;
        strokes.push_back({QPointF(std::fmod(t * 97, w), std::fmod(t * 61, h)),
                           QPointF(std::fmod(t * 37 + 11, w), std::fmod(t * 83 + 7, h))});
    }
    for (const auto &[from, to] : strokes) {
        SCOPED_TRACE(testing::Message() << "from " << from.x() << "," << from.y() << " to " << to.x() << "," << to.y());
        const std::vector<int> hits = a.circlesAlong(from, to);
        EXPECT_EQ(hits, passedOver(a, from, to));
    }
    // The first block's upper row, left to right: every hour's first half.
    std::vector<int> row;
    for (int c = 1; c < a.hoursPerBlock; ++c)
        row.push_back(2 * c);
    EXPECT_EQ(a.circlesAlong(c0, a.centreOf(2 * a.hoursPerBlock - 2)), row);
}

INSTANTIATE_TEST_SUITE_P(Widths, NarrowArrangement,
                         testing::Values(NarrowCase{"360 upright", 328, 6}, NarrowCase{"412 upright", 380, 6},
                                         NarrowCase{"720 sideways", 688, 12}, NarrowCase{"800 upright", 768, 12},
                                         NarrowCase{"600 upright", 568, 8}, NarrowCase{"320 upright", 288, 4},
                                         // With the height they have: the day fits a tablet upright in
                                         // three blocks of large circles; on a phone nothing fits, so
                                         // the fewest rows.
                                         NarrowCase{"800x1280 upright", 768, 8, 1000},
                                         NarrowCase{"360x720 upright", 328, 6, 420},
                                         NarrowCase{"720x360 sideways", 688, 12, 190}),
                         [](const auto &info) {
                             std::string n = info.param.window;
                             for (char &ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

TEST(ActivityLayout, TheDesignIsTheWideScreensArrangement)
{
    const layout::Arrangement d = layout::designArrangement();
    for (int i = 0; i < 48; ++i)
        EXPECT_EQ(d.centreOf(i), layout::centreOf(i));
    EXPECT_EQ(d.blocks(), 2);
    EXPECT_DOUBLE_EQ(d.bottom(), 390 + 362 + 132 + 58);
}
