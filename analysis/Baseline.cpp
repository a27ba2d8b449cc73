/*
 * Turns day records into a baseline in tenths. One averaging formula serves all the records
 * together, the last one and the one before it; the difference between those two and the growth of
 * exhaustion then correct the overall average, which is finally averaged with the user's estimate.
 * The order of the records matters, since the last entry counts as the latest day.
 */
#include "analysis/Baseline.h"

#include "analysis/AwakeAverage.h"

#include <cmath>
#include <limits>

namespace vaylo {

namespace {

double exhaustionFactor(int change)
{
    static constexpr double factors[] = {1.3, 1.25, 1.2, 1.15, 1.05, 1.0, 0.95, 0.9, 0.85, 0.8, 0.75};
    // The change is also the index into the eleven factors, so this check keeps the read inside
    // the table.
    if (change < 0 || change > 10)
        return 1.0;
    return factors[change];
}

// A real value stored into an integer: truncated toward zero; no finite result becomes 0.
int truncateToInt(double v)
{
    if (!std::isfinite(v))
        return 0;
    if (v >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(v);
}

} // namespace

double awakeAverage(const Level *segments, std::size_t count, int sleepPerNight)
{
    double points = 0;
    for (std::size_t i = 0; i < count; ++i)
        points += activityPoints(segments[i]);
    const double days = double(count) / kSegmentsPerDay;
    // Each hour of sleep takes two segments and their 2 points off, whatever was recorded. With 8
    // hours, a day of 16 sleep and 32 medium segments gives (208 - 16) / (48 - 16) = 6.
    const double sleep = days * 2.0 * sleepPerNight;
    return (points - sleep) / (double(count) - sleep);
}

BaselineFigures baselineFigures(const BaselineInput &in)
{
    BaselineFigures f;
    const std::size_t n = in.days.size();
    f.days = int(n);
    // At least one record is needed, because the last-day window below reaches 48 segments back
    // from the end.
    f.minimumDays = std::max(in.minimumDays, 1);
    f.estimatedBaseline = in.estimatedBaseline;
    if (n < std::size_t(f.minimumDays))
        return f;

    // Wider than int: a damaged record can hold any whole number as its Exhaustion score.
    for (std::size_t i = 0; i < n; ++i) {
        f.exhaustionWithLast += in.days[i].exhaustion;
        if (i + 1 < n)
            f.exhaustionBefore += in.days[i].exhaustion;
    }
    // Sums of 40 before and 43 with the last day give 7.5, cut to 7.
    f.exhaustionChange = f.exhaustionBefore == 0
                             ? 0
                             : truncateToInt(double(f.exhaustionWithLast - f.exhaustionBefore) / double(f.exhaustionBefore) * 100.0);

    std::vector<Level> all;
    all.reserve(n * kSegmentsPerDay);
    for (const auto &d : in.days)
        all.insert(all.end(), d.segments.begin(), d.segments.end());
    const std::size_t m = all.size();

    f.awakeAverage = awakeAverage(all.data(), m, in.sleepPerNight);
    f.lastDay = awakeAverage(all.data() + (m - kSegmentsPerDay), kSegmentsPerDay, in.sleepPerNight);
    // With a single record (the archive) the day-before window holds no segment: it counts as a
    // day of 0 points, through the same single-day formula.
    f.dayBefore = m >= 2 * kSegmentsPerDay
                      ? awakeAverage(all.data() + (m - 2 * kSegmentsPerDay), kSegmentsPerDay, in.sleepPerNight)
                      : (0.0 - 2.0 * in.sleepPerNight) / (kSegmentsPerDay - 2.0 * in.sleepPerNight);
    f.trend = (f.lastDay - f.dayBefore) / 10.0;
    // The same as the average times (1 + trend / 2): 5, with last days of 4 and then 6, has a
    // trend of 0.2 and becomes 5.5.
    f.blended = (f.awakeAverage * (1.0 + f.trend) + f.awakeAverage) / 2.0;
    f.exhaustionFactor = exhaustionFactor(f.exhaustionChange);
    f.adjusted = f.blended * f.exhaustionFactor;
    f.beforeRounding = (in.estimatedBaseline / 10.0 + f.adjusted) / 2.0;
    f.result = roundHalfUp(f.beforeRounding);
    return f;
}

std::optional<int> calculateBaseline(const BaselineInput &in)
{
    return baselineFigures(in).result;
}

} // namespace vaylo
