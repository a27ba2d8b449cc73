// Shares rounded to add up to their whole: rows whose plain rounding gives 99 or 101.
#include "analysis/LargestRemainder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace vaylo;

namespace {

struct SharesCase {
    const char *name;
    std::vector<double> parts;
    std::vector<int> shares;
};

class LargestRemainder : public ::testing::TestWithParam<SharesCase> {};

TEST_P(LargestRemainder, AddsUpToTheWholeAndGivesTheRestToTheLargestRemainders)
{
    const SharesCase &c = GetParam();
    const std::vector<int> shares = largestRemainderShares(c.parts);
    EXPECT_EQ(shares, c.shares);
    const bool any = std::any_of(c.parts.begin(), c.parts.end(), [](double p) { return p > 0; });
    EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0), any ? 100 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Shares, LargestRemainder,
    ::testing::Values(
        // Plain rounding gives 33 + 33 + 33 = 99.
        SharesCase{"thirds", {1, 1, 1}, {34, 33, 33}},
        // Plain rounding gives 17 + 17 + 17 + 17 + 17 + 17 = 102.
        SharesCase{"sixths", {1, 1, 1, 1, 1, 1}, {17, 17, 17, 17, 16, 16}},
        // 12.5 + 12.5 + 37.5 + 37.5: plain rounding half up gives 13 + 13 + 38 + 38 = 102.
        SharesCase{"halves", {1, 1, 3, 3}, {13, 13, 37, 37}},
        // 0.4 + 49.8 + 49.8 = 100: the two largest remainders (0.8 each) are rounded up.
        SharesCase{"small part", {2, 249, 249}, {0, 50, 50}},
        SharesCase{"exact", {25, 25, 50}, {25, 25, 50}},
        SharesCase{"one part", {7}, {100}},
        SharesCase{"nothing", {0, 0, 0}, {0, 0, 0}},
        SharesCase{"negative ignored", {-5, 1, 3}, {0, 25, 75}}),
    [](const auto &info) {
        std::string n = info.param.name;
        for (char &ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

} // namespace
