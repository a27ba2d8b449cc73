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

// Every figure of one calculation, so that what is said about a baseline is what made it.
struct BaselineFigures {
    int days = 0;                    // the records that went in
    int minimumDays = 7;
    int estimatedBaseline = 0;       // percent
    double awakeAverage = 0;         // of all the records' waking half-hours, 0..10
    double lastDay = 0;              // the last-created record's awake average
    double dayBefore = 0;            // the one created before it (no segment at all: a day of 0 points)
    double trend = 0;                // (lastDay - dayBefore) / 10
    double blended = 0;              // the average moved by half the trend
    long long exhaustionBefore = 0;  // the Exhaustion scores of every record but the last, added up
    long long exhaustionWithLast = 0; // the same with the last record's
    int exhaustionChange = 0;        // percent the last record added; 0 without earlier exhaustion
    double exhaustionFactor = 1;     // 1.3 for 0 %, down to 0.75 for 10 %; 1 for any other change
    double adjusted = 0;             // blended * exhaustionFactor
    double beforeRounding = 0;       // (estimate / 10 + adjusted) / 2
    std::optional<int> result;       // nullopt: fewer than minimumDays records, nothing worked out
};

BaselineFigures baselineFigures(const BaselineInput &input);

// nullopt when there are fewer than minimumDays records (nothing is computed, nothing changes).
// Otherwise the calculated baseline, stored as computed (it may lie outside 0..10);
// 0 when a step has no finite result.
std::optional<int> calculateBaseline(const BaselineInput &input);

} // namespace vaylo
