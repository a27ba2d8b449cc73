/*
 * Turns activity levels into their stored text and back, and gives each level its weight in points
 * for the averages. Reading a name goes through levelName, so both directions share one set of
 * texts.
 */
#include "analysis/ActivityLevel.h"

namespace vaylo {

std::string_view levelName(Level level)
{
    switch (level) {
    case Level::None: return "none";
    case Level::Sleep: return "sleep";
    case Level::Rest: return "rest";
    case Level::Low: return "low";
    case Level::Medium: return "medium";
    case Level::High: return "high";
    }
    return "none";
}

std::optional<Level> levelFromName(std::string_view name)
{
    // A level left out of this list could be written but not read back.
    for (Level l : {Level::None, Level::Sleep, Level::Rest, Level::Low, Level::Medium, Level::High}) {
        if (levelName(l) == name)
            return l;
    }
    return std::nullopt;
}

int activityPoints(Level level)
{
    switch (level) {
    case Level::None: return 0;
    case Level::Sleep: return 1;
    case Level::Rest: return 2;
    case Level::Low: return 4;
    case Level::Medium: return 6;
    case Level::High: return 10;
    }
    return 0;
}

DaySegments emptyDay()
{
    DaySegments d;
    d.fill(Level::None);
    return d;
}

} // namespace vaylo
