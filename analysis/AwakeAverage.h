#pragma once

// The daily rating of the activity charts: how active the waking half-hours of one day were,
// on the 0..10 scale of the baseline (a day awake entirely at "high" rates 10).

#include "analysis/ActivityLevel.h"

namespace vaylo {

// The single-day awake average: (points - 2 * sleepPerNight) / (48 - 2 * sleepPerNight).
// Not a finite number when the sleep hours leave no awake segment (24 hours).
double dayAwakeAverage(const DaySegments &segments, int sleepPerNight);

// Nearest integer, halves rounded upward (toward positive infinity); 0 when `value` is not
// finite, clamped to the range of int.
int roundHalfUp(double value);

// The day's awake average rounded; 0 when it has no finite value. Each day starts from its
// own points only.
int dailyRating(const DaySegments &segments, int sleepPerNight);

} // namespace vaylo
