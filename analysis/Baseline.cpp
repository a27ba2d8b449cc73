#include "analysis/Baseline.h"

#include "analysis/AwakeAverage.h"

#include <cmath>
#include <limits>

namespace vaylo {

namespace {

double exhaustionFactor(int change)
{
    static constexpr double factors[] = {1.3, 1.25, 1.2, 1.15, 1.05, 1.0, 0.95, 0.9, 0.85, 0.8, 0.75};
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
    const double sleep = days * 2.0 * sleepPerNight;
    return (points - sleep) / (double(count) - sleep);
}

std::optional<int> calculateBaseline(const BaselineInput &in)
{
    const std::size_t n = in.days.size();
    if (n < std::size_t(std::max(in.minimumDays, 1)))
        return std::nullopt;

    // Wider than int: a damaged record can hold any whole number as its Exhaustion score.
    long long exhaustionToday = 0;
    long long exhaustionYesterday = 0;
    for (std::size_t i = 0; i < n; ++i) {
        exhaustionToday += in.days[i].exhaustion;
        if (i + 1 < n)
            exhaustionYesterday += in.days[i].exhaustion;
    }
    const int change = exhaustionYesterday == 0
                           ? 0
                           : truncateToInt(double(exhaustionToday - exhaustionYesterday) / double(exhaustionYesterday) * 100.0);

    std::vector<Level> all;
    all.reserve(n * kSegmentsPerDay);
    for (const auto &d : in.days)
        all.insert(all.end(), d.segments.begin(), d.segments.end());
    const std::size_t m = all.size();

    const double whole = awakeAverage(all.data(), m, in.sleepPerNight);
    const double lastDay = awakeAverage(all.data() + (m - kSegmentsPerDay), kSegmentsPerDay, in.sleepPerNight);
    // With a single record (the archive) the day-before window holds no segment: it counts as a
    // day of 0 points, through the same single-day formula.
    const double dayBefore = m >= 2 * kSegmentsPerDay
                                 ? awakeAverage(all.data() + (m - 2 * kSegmentsPerDay), kSegmentsPerDay, in.sleepPerNight)
                                 : (0.0 - 2.0 * in.sleepPerNight) / (kSegmentsPerDay - 2.0 * in.sleepPerNight);
    const double trend = (lastDay - dayBefore) / 10.0;
    const double blended = (whole * (1.0 + trend) + whole) / 2.0;
    const double adjusted = blended * exhaustionFactor(change);
    return roundHalfUp((in.estimatedBaseline / 10.0 + adjusted) / 2.0);
}

} // namespace vaylo
