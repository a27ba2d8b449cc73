#pragma once

// What the clinic report says of a diary, read once: the diary's own days (its length, how far a
// running diary has got, which of its days were recorded), each day's figures, the baselines as
// the app shows them, and whose report it is. The pages are drawn from this alone.

#include "analysis/ActivityLevel.h"
#include "analysis/ExhaustionAfterActivity.h"
#include "app/Baselines.h"
#include "screens/reports/ReportUnit.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace vaylo {

// The diary's length in days: 7 days a week of its chosen length; without one (an archived
// diary keeps no length), the shortest length a diary can have (two, three or four weeks) that
// holds its last recorded day.
int diaryLengthInDays(int weeks, int lastRecordedDay);

struct ClinicDay {
    int day = 0;                        // of the diary, from 1
    QDate date;                         // invalid when the start date is not known
    bool recorded = false;
    DaySegments segments = emptyDay();
    int rating = 0;                     // the daily rating, 0..10
    bool scored = false;                // whether its symptom scores were saved
    std::vector<int> scores;            // one per symptom, 0..10
    std::optional<std::array<int, 4>> energy;   // cognitive, physical, emotional, social
    int sleepHalfHours = 0;
    bool comment = false;
};

struct ClinicDiary {
    QDate start;
    int length = 0;                     // M: the diary's days
    std::optional<int> today;           // D, while the diary is still running (D < M)
    int shownDays = 0;                  // the days the grid and charts give a place: D while running, else M
    std::vector<ClinicDay> days;        // days 1..shownDays, each once
    int recordedDays = 0;               // of days 1..shownDays
    QStringList symptoms;
    int sleepPerNight = 0;
    QString name;                       // "Name on reports"; empty: a line to write on
    bool archived = false;
    std::optional<int> estimatedBaseline;   // percent
    ShownCalculatedBaseline calculated;     // as the home screen or the archive shows it
    std::vector<DayComment> comments;       // of days 1..shownDays, in day order
    ExhaustionAfterActivity exhaustion;     // over the recorded days

    QDate dateOf(int day) const { return start.isValid() ? start.addDays(day - 1) : QDate(); }
    const ClinicDay &day(int n) const { return days[std::size_t(n - 1)]; }
};

// Reads the diary of `source` (StorageError when it cannot).
ClinicDiary readClinicDiary(const ReportSource &source);

} // namespace vaylo
