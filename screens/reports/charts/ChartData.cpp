#include "screens/reports/charts/ChartData.h"

#include "assets/Palette.h"
#include "storage/Encodings.h"

#include <QCoreApplication>

#include <algorithm>

namespace vaylo::charts {

DayData parseDay(int dateRecorded, const QString &segments, const std::optional<QString> &symptoms,
                 const std::optional<QString> &energyDomains, int symptomCount)
{
    DayData d;
    d.day = dateRecorded;
    d.segments = encodings::parseSegments(segments);
    const QString scores = symptoms.value_or(QString());
    d.scores = encodings::parseScores(scores, symptomCount);
    // Taken from the score text by its own call and clamped, so a first score of 14 becomes 10 and
    // -3 becomes 0.
    d.exhaustion = std::clamp(encodings::firstScore(scores), 0, 10);
    d.energy = encodings::parseEnergySplit(energyDomains.value_or(QString()));
    return d;
}

int lastRecordedDay(const std::vector<DayData> &days)
{
    int last = 0;
    for (const DayData &d : days)
        last = std::max(last, d.day);
    return last;
}

// Only moves forward, so indexes must be asked for in rising order. With days 1, 1 and 3, index 0
// gives the first record, index 1 skips the duplicate and gives nullptr, and index 2 gives day 3.
const DayData *DayWalk::at(int dayIndex)
{
    while (m_next < m_days.size() && m_days[m_next].day - 1 < dayIndex)
        ++m_next;
    if (m_next < m_days.size() && m_days[m_next].day - 1 == dayIndex)
        return &m_days[m_next++];
    return nullptr;
}

QColor levelColour(Level level)
{
    return chartColours().level(level);
}

QColor activityColour()
{
    return chartColours().low;
}

QColor exhaustionColour()
{
    return chartColours().high;
}

QColor chartTextColour()
{
    return chartColours().text;
}

QColor chartScaleColour()
{
    return chartColours().mutedText;
}

QColor pieColour(int position)
{
    // Symptoms and energy domains have colours of their own, never a level's.
    return chartColours().category(position);
}

QColor symptomColour(int position)
{
    // The categories first, as the pies colour the same symptoms; a ninth to sixteenth symptom
    // takes a line colour of its own beyond them.
    const Colours &c = chartColours();
    constexpr int categories = int(std::tuple_size_v<decltype(Colours::categories)>);
    if (position < categories)
        return c.category(position);
    constexpr int count = int(std::tuple_size_v<decltype(Colours::symptomLines)>);
    // A diary tracks at most 16 symptoms; any further position keeps the last colour.
    return c.symptomLines[std::size_t(std::clamp(position, 0, count - 1))];
}

QString levelLabel(Level level)
{
    switch (level) {
    case Level::Sleep: return QCoreApplication::translate("Level", "Sleep");
    case Level::Rest: return QCoreApplication::translate("Level", "Rest");
    case Level::Low: return QCoreApplication::translate("Level", "Low");
    case Level::Medium: return QCoreApplication::translate("Level", "Medium");
    case Level::High: return QCoreApplication::translate("Level", "High");
    case Level::None: break;
    }
    return QCoreApplication::translate("Level", "not set");
}

} // namespace vaylo::charts
