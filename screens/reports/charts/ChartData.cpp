#include "screens/reports/charts/ChartData.h"

#include "storage/Encodings.h"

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
    switch (level) {
    case Level::Sleep: return QColor(0x0A, 0x49, 0x7B);
    case Level::Rest: return QColor(0x4E, 0xC7, 0xE5);
    case Level::Low: return QColor(0x80, 0xC3, 0x41);
    case Level::Medium: return QColor(0xF7, 0xCC, 0x15);
    case Level::High: return QColor(0xCE, 0x45, 0x50);
    case Level::None: break;
    }
    return QColor(0xE5, 0xE5, 0xE5);
}

QColor pieColour(int position)
{
    static constexpr Level order[] = {Level::Rest, Level::Low, Level::Medium, Level::High, Level::Sleep, Level::None};
    const int p = ((position % 6) + 6) % 6;
    return levelColour(order[p]);
}

QColor symptomColour(int position)
{
    static constexpr QRgb colours[] = {
        0x4EC7E5, 0x80C341, 0xF7CC15, 0xCE4550, 0x0A497B, 0x53676C, 0x0804C3, 0x30FF00,
        0xFF0000, 0xFF9999, 0xFF9F15, 0x675466, 0x898D80, 0x000000, 0x0099FF, 0x0099FF,
    };
    constexpr int count = int(std::size(colours));
    // A diary tracks at most 16 symptoms; any further position keeps the last colour.
    return QColor::fromRgb(colours[std::clamp(position, 0, count - 1)]);
}

QString levelLabel(Level level)
{
    switch (level) {
    case Level::Sleep: return QStringLiteral("Sleep");
    case Level::Rest: return QStringLiteral("Rest");
    case Level::Low: return QStringLiteral("Low");
    case Level::Medium: return QStringLiteral("Medium");
    case Level::High: return QStringLiteral("High");
    case Level::None: break;
    }
    return QStringLiteral("not set");
}

} // namespace vaylo::charts
