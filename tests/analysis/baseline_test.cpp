#include "analysis/Baseline.h"

#include <gtest/gtest.h>

using namespace vaylo;

namespace {

BaselineDay day(int sleeps, Level rest, int exhaustion)
{
    BaselineDay d;
    d.segments.fill(rest);
    for (int i = 0; i < sleeps; ++i)
        d.segments[i] = Level::Sleep;
    d.exhaustion = exhaustion;
    return d;
}

struct BaselineCase {
    const char *name;
    std::vector<BaselineDay> days;
    int sleep;
    int estimate;
    std::optional<int> want;
};

std::vector<BaselineDay> repeat(int n, const BaselineDay &d)
{
    return std::vector<BaselineDay>(n, d);
}

std::vector<BaselineDay> withLast(std::vector<BaselineDay> days, const BaselineDay &last)
{
    days.back() = last;
    return days;
}

std::vector<BaselineDay> exhaustionPattern(int n, int earlier, int last)
{
    auto days = repeat(n, day(16, Level::Low, earlier));
    days.back().exhaustion = last;
    return days;
}

void PrintTo(const BaselineCase &c, std::ostream *os)
{
    *os << c.name;
}

} // namespace

class BaselineExamples : public ::testing::TestWithParam<BaselineCase> {};

TEST_P(BaselineExamples, GiveTheWorkedResult)
{
    const auto &c = GetParam();
    BaselineInput in{c.days, c.sleep, c.estimate};
    EXPECT_EQ(calculateBaseline(in), c.want);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, BaselineExamples,
    ::testing::Values(
        BaselineCase{"sixDaysComputeNothing", repeat(6, day(16, Level::Low, 5)), 8, 40, std::nullopt},
        BaselineCase{"steadyWeek", repeat(7, day(16, Level::Low, 5)), 8, 40, 4},
        BaselineCase{"lastDayHigh", withLast(repeat(7, day(16, Level::Low, 5)), day(16, Level::High, 5)), 8, 40, 5},
        BaselineCase{"twentyFiveDaysFactor105", repeat(25, day(16, Level::Low, 5)), 8, 50, 5},
        BaselineCase{"lastExhaustionZero", exhaustionPattern(7, 5, 0), 8, 40, 5},
        // No earlier exhaustion: the change has no finite value, counts 0, factor 1.3: (4 + 5.2) / 2 = 4.6.
        BaselineCase{"noEarlierExhaustion", exhaustionPattern(7, 0, 6), 8, 40, 5},
        BaselineCase{"allNoneBelowZero", repeat(7, day(0, Level::None, 0)), 16, 0, -1},
        BaselineCase{"allHighAboveTen", withLast(repeat(7, day(0, Level::High, 5)), day(0, Level::High, 0)), 1, 100, 12},
        BaselineCase{"sleepAllDayIsZero", repeat(7, day(48, Level::Sleep, 5)), 24, 80, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Baseline, LastCreatedRecordsAreTheTrendWindowWhateverTheirDays)
{
    // The trend looks at the two most recently created records, so a high day created last
    // raises the result even when an earlier-created record is a later day of the diary.
    auto days = repeat(7, day(16, Level::Low, 5));
    BaselineInput in{days, 8, 40};
    EXPECT_EQ(calculateBaseline(in), 4);
    in.days.back() = day(16, Level::High, 5);
    EXPECT_EQ(calculateBaseline(in), 5);
    EXPECT_EQ(calculateBaseline(in), calculateBaseline(in));   // no state carried between runs
}

TEST(Baseline, ArchiveThresholdOfOneRecord)
{
    // One record: the day before counts as 0 points -> (0 - 16) / 32 = -0.5; last day 4;
    // trend 0.45; blended (4 * 1.45 + 4) / 2 = 4.9; no earlier exhaustion -> factor 1.3 -> 6.37;
    // (6 + 6.37) / 2 = 6.185 -> 6.
    BaselineInput one{{day(16, Level::Low, 5)}, 8, 60, 1};
    EXPECT_EQ(calculateBaseline(one), 6);
    BaselineInput none{{}, 8, 60, 1};
    EXPECT_EQ(calculateBaseline(none), std::nullopt);
    BaselineInput three{repeat(3, day(16, Level::Low, 5)), 8, 60, 1};
    // Exhaustion change (15 - 10) / 10 = 50 %: no factor; averages 4, trend 0 -> (6 + 4) / 2 = 5.
    EXPECT_EQ(calculateBaseline(three), 5);
}
