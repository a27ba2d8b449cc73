// Where the half-hour circles lie and which circle a point or a stroke falls on.
#include "screens/recording/ActivityLayout.h"

#include <gtest/gtest.h>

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
