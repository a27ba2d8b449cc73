#pragma once

#include "analysis/Baseline.h"
#include "storage/DiaryDatabase.h"

#include <QString>

#include <optional>
#include <vector>

namespace vaylo {

// The day records as the baseline calculation takes them: segments parsed, the Exhaustion score
// from the first field of the symptoms (0 when they were never saved).
std::vector<BaselineDay> baselineDays(const std::vector<DayRecord> &records);

// The look of a baseline badge: its named visual state and its percent text.
struct BadgeLook {
    QString state;     // "zero", "ten", ... "fourty", ... "oneHundred"
    QString percent;   // "0%" ... "100%"
};
// For a value in tenths 0..10; nullopt for any other value (the badge keeps its drawn look).
std::optional<BadgeLook> badgeForTenths(int tenths);
// For an estimate in percent 0, 10, ... 100; nullopt for any other value.
std::optional<BadgeLook> badgeForPercent(int percent);

} // namespace vaylo
