#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace vaylo::reminder {

// The evening reminder's times: every half-hour from 17:00 to 23:00, in minutes after midnight.
inline constexpr int kEarliestTime = 17 * 60;
inline constexpr int kLatestTime = 23 * 60;
inline constexpr int kTimeStep = 30;
// The time offered first, until the user chooses another.
inline constexpr int kDefaultTime = 20 * 60;

std::vector<int> timeChoices();
bool isTimeChoice(int minutes);
// "20:00".
QString timeText(int minutes);

// What the reminder needs to know of the current diary.
struct DiaryDays {
    bool setUp = false;     // a finished set-up: start and length known
    QDateTime start;        // the moment the diary began
    int weeks = 0;
};

// The diary's day number at `now`, counted as the diary counts it (whole days since its start,
// rounded, plus one).
int dayNumberAt(const QDateTime &start, const QDateTime &now);

// Why a reminder comes or not.
enum class Verdict { Due, SwitchedOff, NoDiary, BeforeDiary, AfterDiary, DayComplete, NotYetTime };

struct Decision {
    Verdict verdict = Verdict::SwitchedOff;
    int day = 0;   // the diary's day at that moment, when there is one
};

// Whether a reminder is due at `now`: the switch on, a set-up diary, today one of its days
// (1 to 7 x weeks), not yet complete, and the chosen time reached today. `dayComplete` is asked
// only when the rest holds, so a caller reads the database only then.
Decision decide(bool on, int timeMinutes, const DiaryDays &diary, const QDateTime &now,
                const std::function<bool(int day)> &dayComplete);

// The moment of the reminder on `now`'s day.
QDateTime momentOn(const QDate &day, int timeMinutes);

} // namespace vaylo::reminder
