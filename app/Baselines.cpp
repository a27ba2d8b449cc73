/*
 * Converts stored day records into the calculation's input, and baseline values into what a badge
 * or the home screen shows. Both badge functions end in one table, so they accept the same eleven
 * steps.
 */
#include "app/Baselines.h"
#include "app/Translations.h"

#include "app/AppState.h"
#include "storage/Encodings.h"

namespace vaylo {

std::vector<BaselineDay> baselineDays(const std::vector<DayRecord> &records)
{
    std::vector<BaselineDay> days;
    days.reserve(records.size());
    for (const auto &r : records)
        days.push_back({encodings::parseSegments(r.segments), r.symptoms ? encodings::firstScore(*r.symptoms) : 0});
    return days;
}

std::optional<BadgeLook> badgeForTenths(int tenths)
{
    static const char *states[] = {"zero",  "ten",   "twenty",  "thirty", "fourty",    "fifty",
                                   "sixty", "seventy", "eighty", "ninety", "oneHundred"};
    if (tenths < 0 || tenths > 10)
        return std::nullopt;
    return BadgeLook{QString::fromLatin1(states[tenths]), Translations::percent(tenths * 10)};
}

std::optional<BadgeLook> badgeForPercent(int percent)
{
    // 45 is refused, not cut down to 40. The 999 of a diary not yet set up fails here too, so it
    // gets no badge.
    if (percent % 10 != 0)
        return std::nullopt;
    return badgeForTenths(percent / 10);
}

ShownCalculatedBaseline homeCalculatedBaseline(const AppState &state, const BaselineFigures &last)
{
    ShownCalculatedBaseline shown;
    // Without this flag the value stays empty, so a stored 0 is not taken for a calculated 0%; the
    // count of days is given either way.
    if (state.displayBaseline)
        shown.tenths = state.calculatedBaseline;
    shown.days = last.days;
    return shown;
}

} // namespace vaylo
