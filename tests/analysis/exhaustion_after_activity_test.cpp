// Exhaustion after activity, against figures worked out by hand.
#include "analysis/ExhaustionAfterActivity.h"

#include <gtest/gtest.h>

using namespace vaylo;

namespace {

// Twelve days, the busy ones (rated 8) on days 1, 4, 7 and 10, the others rated 2: the average
// rating is (4 * 8 + 8 * 2) / 12 = 4, so the busy days are the most active.
std::vector<RatedDay> diary(const std::vector<std::optional<int>> &exhaustion)
{
    std::vector<RatedDay> days;
    for (int d = 1; d <= int(exhaustion.size()); ++d)
        days.push_back({d, d % 3 == 1 ? 8 : 2, exhaustion[std::size_t(d - 1)]});
    return days;
}

struct LagWant {
    int pairs;
    int active;
    double activeAverage;
    double otherAverage;
    const char *sentence;
};

void expectLags(const ExhaustionAfterActivity &f, const std::vector<LagWant> &want)
{
    for (int lag = 0; lag <= kLongestLag; ++lag) {
        SCOPED_TRACE(lag);
        const LagFigures &l = f.lags[std::size_t(lag)];
        const LagWant &w = want[std::size_t(lag)];
        EXPECT_EQ(l.lag, lag);
        EXPECT_EQ(int(l.pairs.size()), w.pairs);
        EXPECT_EQ(l.activeCount, w.active);
        EXPECT_EQ(l.otherCount, w.pairs - w.active);
        EXPECT_NEAR(l.activeAverage, w.activeAverage, 1e-9);
        EXPECT_NEAR(l.otherAverage, w.otherAverage, 1e-9);
        EXPECT_EQ(lagSentence(f, lag), w.sentence);
    }
}

} // namespace

TEST(ExhaustionAfterActivity, ExhaustionThatRisesTwoDaysAfterTheBusyDays)
{
    // Exhaustion 8 two days after each busy day (days 3, 6, 9, 12), 3 on every other day.
    const auto f = exhaustionAfterActivity(diary({3, 3, 8, 3, 3, 8, 3, 3, 8, 3, 3, 8}));
    EXPECT_EQ(f.averageRating, 4);
    expectLags(f, {
        // Same day: busy days 3,3,3,3; the others 3,8,3,8,3,8,3,8.
        {12, 4, 3.0, 5.5, "On your most active days, your exhaustion averaged 3.0; on your other days, 5.5."},
        // A day later: after the busy days 3,3,3,3; after the others 8,3,8,3,8,3,8 (41 / 7).
        {11, 4, 3.0, 41.0 / 7, "One day after your most active days, your exhaustion averaged 3.0; after your other days, 5.9."},
        {10, 4, 8.0, 3.0, "Two days after your most active days, your exhaustion averaged 8.0; after your other days, 3.0."},
        // Three days later: days 4, 7, 10 after the busy ones; 3,8,3,8,3,8 after the others.
        {9, 3, 3.0, 5.5, "Three days after your most active days, your exhaustion averaged 3.0; after your other days, 5.5."},
    });
    EXPECT_EQ(f.clearestRise, 2);
    EXPECT_EQ(clearestRiseSentence(f), "The clearest rise in exhaustion comes two days after your most active days.");
    EXPECT_EQ(mostActiveDefinition(f), "Your most active days are those whose activity rating is above the average "
                                       "rating of all your recorded days, 4.0.");
    const DayPair first = f.lags[2].pairs.front();
    EXPECT_EQ(first.day, 1);
    EXPECT_EQ(first.rating, 8);
    EXPECT_EQ(first.exhaustion, 8);
    EXPECT_TRUE(first.mostActive);
}

TEST(ExhaustionAfterActivity, ExhaustionThatDoesNotFollowActivity)
{
    // Exhaustion 4 throughout; day 6 saved no scores, so no pair ends on it.
    const auto f = exhaustionAfterActivity(diary({4, 4, 4, 4, 4, std::nullopt, 4, 4, 4, 4, 4, 4}));
    expectLags(f, {
        {11, 4, 4.0, 4.0, "On your most active days, your exhaustion averaged 4.0; on your other days, 4.0."},
        {10, 4, 4.0, 4.0, "One day after your most active days, your exhaustion averaged 4.0; after your other days, 4.0."},
        {9, 3, 4.0, 4.0, "Two days after your most active days, your exhaustion averaged 4.0; after your other days, 4.0."},
        {8, 3, 4.0, 4.0, "Three days after your most active days, your exhaustion averaged 4.0; after your other days, 4.0."},
    });
    EXPECT_FALSE(f.clearestRise);
    EXPECT_EQ(clearestRiseSentence(f), "On none of these days was your exhaustion higher after your most active "
                                       "days than after your other days.");
}

TEST(ExhaustionAfterActivity, TooFewDaysAndDaysAllAlike)
{
    // Six days: six pairs at most.
    const auto shortDiary = exhaustionAfterActivity(diary({3, 3, 8, 3, 3, 8}));
    EXPECT_EQ(shortDiary.lags[0].pairs.size(), 6u);
    EXPECT_FALSE(shortDiary.clearestRise);
    EXPECT_EQ(lagSentence(shortDiary, 0), "There are not enough days yet: this needs at least 7 days with exhaustion "
                                          "recorded on the same day, and there are 6 so far.");
    EXPECT_EQ(lagSentence(shortDiary, 2), "There are not enough days yet: this needs at least 7 days with exhaustion "
                                          "recorded two days later, and there are 4 so far.");
    EXPECT_EQ(clearestRiseSentence(shortDiary), "");

    // Every day rated alike: none is above the average, so none is set apart.
    std::vector<RatedDay> alike;
    for (int d = 1; d <= 8; ++d)
        alike.push_back({d, 5, 6});
    alike.push_back({3, 9, 9});   // a second record of day 3 is passed over

    // Most days share the top rating: those still stand above the average.
    std::vector<RatedDay> topHeavy;
    for (int d = 1; d <= 8; ++d)
        topHeavy.push_back({d, d <= 2 ? 4 : 5, d <= 2 ? 2 : 6});
    const auto top = exhaustionAfterActivity(topHeavy);
    EXPECT_EQ(top.lags[0].activeCount, 6);
    EXPECT_EQ(top.clearestRise, 0);
    EXPECT_EQ(lagSentence(top, 0), "On your most active days, your exhaustion averaged 6.0; on your other days, 2.0.");
    EXPECT_EQ(clearestRiseSentence(top), "The clearest rise in exhaustion comes on the same day as your most active days.");
    const auto same = exhaustionAfterActivity(alike);
    EXPECT_EQ(same.averageRating, 5);
    EXPECT_EQ(same.lags[0].pairs.size(), 8u);
    EXPECT_EQ(same.lags[0].activeCount, 0);
    EXPECT_EQ(lagSentence(same, 0), "Your days were all about as active as each other, so there are no most active "
                                    "days to set apart yet.");
    EXPECT_FALSE(same.clearestRise);
}
