#pragma once

#include "analysis/Baseline.h"
#include "storage/DiaryDatabase.h"

#include <QString>

#include <optional>
#include <vector>

namespace vaylo {

struct AppState;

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

// The current diary's calculated baseline as the home screen shows it: there once a calculation
// found a week of records (displayBaseline), with that calculation's value in tenths; `days` is
// how many records the last calculation rested on. What the home screen and the clinic report say.
struct ShownCalculatedBaseline {
    std::optional<int> tenths;   // nullopt: no badge, "none yet"
    int days = 0;
};
ShownCalculatedBaseline homeCalculatedBaseline(const AppState &state, const BaselineFigures &last);

} // namespace vaylo
