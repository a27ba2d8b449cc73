#pragma once

// Shares rounded so that they add up to their whole: each share is first rounded down, then the
// points still missing go one each to the shares that lost the most by it (largest remainder).
// A row of percentages then adds up to 100 exactly, never to 99 or 101.

#include <vector>

namespace vaylo {

// `parts` (any non-negative amounts) as whole shares of `total` that add up to `total`; all
// zeros when the parts add up to nothing. Among equal remainders the earlier part is rounded up.
std::vector<int> largestRemainderShares(const std::vector<double> &parts, int total = 100);

} // namespace vaylo
