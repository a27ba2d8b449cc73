#pragma once

// What the charts of the reports read: the day records of the diary reported on, parsed,
// and the colours every report shares.

#include "analysis/ActivityLevel.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace vaylo::charts {

// One day record as the charts read it. Lists of days are in day order, as the statements
// ordered by day number return them.
struct DayData {
    int day = 0;                              // the day number in the diary (dateRecorded), from 1
    DaySegments segments = emptyDay();
    std::vector<int> scores;                  // one per symptom of the diary, 0..10
    int exhaustion = 0;                       // the "Exhaustion" score, 0..10; 0 when never saved
    std::array<int, 4> energy{0, 0, 0, 0};    // cognitive, physical, emotional, social
};

// A day record from its stored texts. Missing symptoms give `symptomCount` zeros, a missing
// energy split four zeros; malformed texts read as the encodings define.
DayData parseDay(int dateRecorded, const QString &segments, const std::optional<QString> &symptoms,
                 const std::optional<QString> &energyDomains, int symptomCount);

// The largest day number among the days; 0 when there is none. The last line of an archived
// diary's grid and line chart.
int lastRecordedDay(const std::vector<DayData> &days);

// Walks the days in day order over the day indexes 0, 1, 2, ...: the day recorded for index i,
// or nullptr when there is none. Records with a day number below the index asked for (below 1,
// or a second record of one day) are passed over, so they can never hold back later days.
class DayWalk {
public:
    explicit DayWalk(const std::vector<DayData> &days) : m_days(days) {}
    const DayData *at(int dayIndex);

private:
    const std::vector<DayData> &m_days;
    std::size_t m_next = 0;
};

// --- colours, from the theme in force (chartColours())

// The level colours of the grid and the activity pie; "none" is the theme's grey.
QColor levelColour(Level level);
// The pie colour sequence of the symptom and energy pies, by 0-based position, repeating
// after six: rest, low, medium, high, sleep, none.
QColor pieColour(int position);
// Line and legend colour of a symptom by its 0-based position in the symptom list.
QColor symptomColour(int position);

// The activity rating's colour (the "low" level's) and the exhaustion score's (the "high" level's).
QColor activityColour();
QColor exhaustionColour();
// Text a chart draws on the page: its names and dates, and its scale and day numbers.
QColor chartTextColour();
QColor chartScaleColour();

// The capitalised name of a level for labels and text alternatives: "Sleep" .. "High", "not set".
QString levelLabel(Level level);

} // namespace vaylo::charts
