/*
 * Rates a single day by putting its segments through the baseline's averaging formula and rounding
 * the outcome to a whole number.
 */
#include "analysis/AwakeAverage.h"

#include "analysis/Baseline.h"

#include <cmath>
#include <limits>

namespace vaylo {

double dayAwakeAverage(const DaySegments &segments, int sleepPerNight)
{
    return awakeAverage(segments.data(), segments.size(), sleepPerNight);
}

int roundHalfUp(double value)
{
    if (!std::isfinite(value))
        return 0;
    // 2.5 becomes 3, and -2.5 becomes -2.
    const double r = std::floor(value + 0.5);
    // Casting a double outside int's range is undefined, so the limits are handled first.
    if (r >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(r);
}

int dailyRating(const DaySegments &segments, int sleepPerNight)
{
    return roundHalfUp(dayAwakeAverage(segments, sleepPerNight));
}

} // namespace vaylo
