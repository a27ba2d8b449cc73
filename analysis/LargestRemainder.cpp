/*
 * Goes over the parts to add up the usable ones, to floor each exact share while keeping its lost
 * fraction, and to hand out the missing points by largest fraction.
 */
#include "analysis/LargestRemainder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vaylo {

std::vector<int> largestRemainderShares(const std::vector<double> &parts, int total)
{
    std::vector<int> shares(parts.size(), 0);
    double sum = 0;
    for (double p : parts)
        sum += std::isfinite(p) && p > 0 ? p : 0;
    if (sum <= 0 || total <= 0)
        return shares;
    std::vector<double> remainders(parts.size(), 0);
    int given = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Must leave out the same parts as the sum above, or the shares would not fit the total.
        const double exact = std::isfinite(parts[i]) && parts[i] > 0 ? parts[i] / sum * total : 0;
        shares[i] = int(std::floor(exact));
        remainders[i] = exact - shares[i];
        given += shares[i];
    }
    std::vector<std::size_t> order(parts.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
    // Parts 1, 1, 1 of 100 floor to 33 each, 99 in all; the stable sort keeps their order, so the
    // first becomes 34.
    for (std::size_t k = 0; given < total && k < order.size(); ++k, ++given)
        ++shares[order[k]];
    return shares;
}

} // namespace vaylo
