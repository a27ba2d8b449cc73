/*
 * Settles whether an evening reminder is due, from the times handed in; the clock is not read
 * here. decide() turns the moment into a diary day, compares the chosen time with today's, and
 * asks the caller's dayComplete last. The list of times and the check of a single time use the
 * same three constants, so they agree.
 */
#include "platform/ReminderTimes.h"

#include <cmath>
#include <cstdlib>

namespace vaylo::reminder {

std::vector<int> timeChoices()
{
    std::vector<int> out;
    for (int t = kEarliestTime; t <= kLatestTime; t += kTimeStep)
        out.push_back(t);
    return out;
}

bool isTimeChoice(int minutes)
{
    return minutes >= kEarliestTime && minutes <= kLatestTime && (minutes - kEarliestTime) % kTimeStep == 0;
}

QString timeText(int minutes)
{
    return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

int dayNumberAt(const QDateTime &start, const QDateTime &now)
{
    constexpr double kDayMs = 86'400'000.0;
    // Rounding absorbs the hour a clock change takes or adds: 23 hours after the start is 0.96
    // days, which rounds to 1 and gives day 2. The number moves on at the half day: 11 hours give
    // day 1, 12 hours day 2.
    const double ms = double(std::llabs(start.msecsTo(now)));
    return int(std::floor(ms / kDayMs + 0.5)) + 1;
}

QDateTime momentOn(const QDate &day, int timeMinutes)
{
    return QDateTime(day, QTime(timeMinutes / 60, timeMinutes % 60));
}

Decision decide(bool on, int timeMinutes, const DiaryDays &diary, const QDateTime &now,
                const std::function<bool(int day)> &dayComplete)
{
    if (!on || !isTimeChoice(timeMinutes))
        return {Verdict::SwitchedOff};
    if (!diary.setUp || !diary.start.isValid() || diary.weeks <= 0)
        return {Verdict::NoDiary};
    // The day number counts away from the start both ways: before it there is no day of the diary.
    if (now < diary.start)
        return {Verdict::BeforeDiary};
    const int day = dayNumberAt(diary.start, now);
    // Two weeks hold days 1 to 14, so day 15 is the first one past the end.
    if (day > 7 * diary.weeks)
        return {Verdict::AfterDiary, day};
    if (now < momentOn(now.date(), timeMinutes))
        return {Verdict::NotYetTime, day};
    if (dayComplete(day))
        return {Verdict::DayComplete, day};
    return {Verdict::Due, day};
}

} // namespace vaylo::reminder
