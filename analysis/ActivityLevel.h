#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vaylo {

// The activity of one half-hour segment. None marks a segment not yet recorded.
enum class Level : std::uint8_t { None, Sleep, Rest, Low, Medium, High };

inline constexpr int kSegmentsPerDay = 48;
using DaySegments = std::array<Level, kSegmentsPerDay>;

// The stored text of a level: "none", "sleep", "rest", "low", "medium", "high".
std::string_view levelName(Level level);
// The level of a stored text; nullopt for any other text.
std::optional<Level> levelFromName(std::string_view name);

// Activity points of a level: 0, 1, 2, 4, 6 and 10.
int activityPoints(Level level);

DaySegments emptyDay();

} // namespace vaylo
