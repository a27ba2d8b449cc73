#pragma once

// The calculated baseline: the share of full activity the user sustains, in tenths (0 = 0 %,
// 10 = 100 %), blended from the user's estimate, the measured activity, its trend and the
// growth of exhaustion. Pure: the caller reads and parses the day records.

#include "analysis/ActivityLevel.h"

#include <optional>
#include <vector>

namespace vaylo {

// One day record as the calculation needs it, in the order the records were created.
struct BaselineDay {
    DaySegments segments;
    int exhaustion = 0;   // the first symptom score; 0 when the symptoms were never saved
};

struct BaselineInput {
    std::vector<BaselineDay> days;
    int sleepPerNight = 0;
    int estimatedBaseline = 0;   // percent
    int minimumDays = 7;         // the current diary needs a week; the archive uses 1
};

// Mean activity points of the waking half-hours of `segments` (any whole number of days):
// (points - D * 2 * sleep) / (segments - D * 2 * sleep), D = segments / 48. May be non-finite.
double awakeAverage(const Level *segments, std::size_t count, int sleepPerNight);

// nullopt when there are fewer than minimumDays records (nothing is computed, nothing changes).
// Otherwise the calculated baseline, stored as computed (it may lie outside 0..10);
// 0 when a step has no finite result.
std::optional<int> calculateBaseline(const BaselineInput &input);

} // namespace vaylo
