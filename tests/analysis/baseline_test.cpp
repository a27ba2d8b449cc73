/*
 * Checks the baseline calculation and the text that explains it against results worked by hand.
 * Small builders make uniform days and vary the last one, since the last day drives both the
 * activity trend and the exhaustion change. Each listed case runs through two parameterized tests,
 * one for the number and one for the words, so the two cannot drift apart unnoticed. Separate
 * tests cover full sentences, the order of records and a lower minimum number of days.
 */
#include "analysis/Baseline.h"
#include "analysis/BaselineExplained.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vaylo;

namespace {

// Fills the day with one level and then overwrites the first `sleeps` segments, so day(16,
// Level::Low, 5) is 16 sleeps and 32 lows. `sleeps` must not exceed the number of segments.
BaselineDay day(int sleeps, Level rest, int exhaustion)
{
    BaselineDay d;
    d.segments.fill(rest);
    for (int i = 0; i < sleeps; ++i)
        d.segments[i] = Level::Sleep;
    d.exhaustion = exhaustion;
    return d;
}

// `sleep` is in hours and `estimate` in percent, while `want` is on the scale of 0 to 10: an
// estimate of 40 weighs in as 4. An empty `want` means too few days for a result.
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

// Takes the days by value, so the caller's list is unchanged; it must not be empty, as back()
// needs an element.
std::vector<BaselineDay> withLast(std::vector<BaselineDay> days, const BaselineDay &last)
{
    days.back() = last;
    return days;
}

// Only the exhaustion of the last day differs, which leaves the activity trend at zero and
// isolates the exhaustion factor.
std::vector<BaselineDay> exhaustionPattern(int n, int earlier, int last)
{
    auto days = repeat(n, day(16, Level::Low, earlier));
    days.back().exhaustion = last;
    return days;
}

// GoogleTest finds this through the type's namespace and prints the case name on a failure instead
// of the raw bytes.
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

// The words are built from the calculation's own figures: every number they give is one it used.
TEST_P(BaselineExamples, ExplanationGivesTheCalculationsOwnFigures)
{
    const auto &c = GetParam();
    BaselineInput in{c.days, c.sleep, c.estimate};
    const BaselineFigures f = baselineFigures(in);
    EXPECT_EQ(f.result, c.want);
    EXPECT_EQ(f.days, int(c.days.size()));
    const QString words = baselineExplanation(f);
    // Singular and plural both matter here: six recorded days must read "6 days so far" and "1 day
    // more".
    if (!c.want) {
        EXPECT_EQ(words, QStringLiteral("Your calculated baseline is worked out once you have recorded at least 7 days. "
                                        "You have recorded %1 so far, so it needs %2 more.")
                             .arg(c.days.size() == 1 ? QStringLiteral("1 day") : QStringLiteral("%1 days").arg(c.days.size()))
                             .arg(7 - int(c.days.size()) == 1 ? QStringLiteral("1 day") : QStringLiteral("%1 days").arg(7 - int(c.days.size()))));
        return;
    }
    EXPECT_TRUE(words.contains(QStringLiteral("all %1 days").arg(c.days.size())));
    // Each figure is put through the same formatter as the text, so the check is on the value used
    // and not on a second rounding.
    for (double figure : {f.awakeAverage, f.lastDay, f.dayBefore, f.blended, f.exhaustionFactor, f.adjusted})
        EXPECT_TRUE(words.contains(baselineFigureText(figure))) << baselineFigureText(figure).toStdString();
    // With 24 hours of sleep no waking half-hours are left to divide by, so a case need not have a
    // finite figure to quote.
    if (std::isfinite(f.beforeRounding)) {
        EXPECT_TRUE(words.contains(QStringLiteral("is %1, which rounds to %2: %3%.")
                                       .arg(baselineFigureText(f.beforeRounding))
                                       .arg(*c.want)
                                       .arg(*c.want * 10)));
    }
}

TEST(BaselineExplained, TheWordsOfAWeekWorkedByHand)
{
    // Seven days of 16 sleeps and 32 lows, exhaustion 5 each: awake average (144 - 16) / 32 = 4;
    // no trend; exhaustion 30 before the last day, 35 with it, 16 %: factor 1; (4 + 4) / 2 = 4.
    BaselineInput week{repeat(7, day(16, Level::Low, 5)), 8, 40};
    // 5 / 30 is 16.67 %, yet the text says 16%: the percentage is cut, not rounded.
    EXPECT_EQ(baselineExplanation(baselineFigures(week)),
              "It is worked out from all 7 days you have recorded in this diary.\n\n"
              "Across the waking half-hours of those days, your activity averaged 4 out of 10. Your last day averaged 4 "
              "and the day before it 4; that change moved the figure to 4.\n\n"
              "Your exhaustion scores added up to 30 before your last day and 35 with it: a change of 16%. Any other "
              "change than a rise of 0 to 10% leaves the figure as it was, at 4.\n\n"
              "That figure, averaged with your own estimate of 40% (4 out of 10), is 4, which rounds to 4: 40%.");
    // No exhaustion before the last day: counted as no rise, factor 1.3: 4 * 1.3 = 5.2; (4 + 5.2) / 2 = 4.6.
    BaselineInput fresh{exhaustionPattern(7, 0, 6), 8, 40};
    const QString words = baselineExplanation(baselineFigures(fresh));
    EXPECT_TRUE(words.contains("There was no exhaustion recorded before your last day to compare it with, which counts "
                               "as no rise. A rise of 0 to 10% gives a factor from 1.3 (no rise) down to 0.75 (10%); "
                               "here it is 1.3, so the figure became 5.2."));
    EXPECT_TRUE(words.contains("is 4.6, which rounds to 5: 50%."));
}

// Results outside 0 to 10 are expected as they stand, -1 and 12, so no clamp applies. In
// twentyFiveDaysFactor105 exhaustion goes from 120 to 125, a rise of about 4.2 % and within the 0
// to 10 % band; a week of equal scores rises 16 % and misses it. In lastExhaustionZero the sum
// stays at 30, a rise of 0: factor 1.3, (4 + 5.2) / 2 = 4.6, so 5. The case names become test
// names, so they must be unique and hold only letters, digits or underscores.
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
    // Only the last element changes, so the step from 4 to 5 comes from its position in the list.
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
    // The fourth value of the input lowers the minimum number of records to 1, where the other
    // tests need 7.
    EXPECT_EQ(calculateBaseline(one), 6);
    // Even with a minimum of 1, an empty list gives no result.
    BaselineInput none{{}, 8, 60, 1};
    EXPECT_EQ(calculateBaseline(none), std::nullopt);
    BaselineInput three{repeat(3, day(16, Level::Low, 5)), 8, 60, 1};
    // Exhaustion change (15 - 10) / 10 = 50 %: no factor; averages 4, trend 0 -> (6 + 4) / 2 = 5.
    EXPECT_EQ(calculateBaseline(three), 5);
}
