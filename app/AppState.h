#pragma once

#include "app/DateTexts.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>

namespace vaylo {

// The state every screen shares for the whole run. Nothing here persists by itself: what must
// outlast the run is written to the settings store or the database by the screen that changes it.
struct AppState {
    // The current diary.
    int diaryNumber = 0;
    QDateTime start_date;
    int currentDiaryDuration = 0;   // weeks; 0 = none chosen
    int dayNumber = 1;
    int estimatedBaseline = 999;    // percent; 999 = no diary set up yet
    int calculatedBaseline = 0;     // tenths
    bool displayBaseline = false;
    QStringList saveSymptoms;
    QStringList additionalSymptoms;
    bool saveSymptom03 = false;
    bool saveSymptom04 = false;
    bool saveSymptom05 = false;
    bool saveSymptom06 = false;
    bool saveSymptom07 = false;
    bool saveSymptom08 = false;
    bool saveEnergyDomain = false;
    int sleepPerNight = 0;
    bool disclaimerShown = false;

    // Working state shared between screens.
    QDateTime todays_date = QDateTime::currentDateTime();
    int selectedDayNumber = 0;
    bool selectedDayHasData = false;
    int sleepCounter = 0;
    int restCounter = 0;
    int lowCounter = 0;
    int mediumCounter = 0;
    int highCounter = 0;
    bool menuOpen = false;

    // The optional-symptom choices by index 3..8, for code that walks them in order.
    bool &saveSymptom(int n)
    {
        bool *flags[] = {&saveSymptom03, &saveSymptom04, &saveSymptom05, &saveSymptom06, &saveSymptom07, &saveSymptom08};
        return *flags[n - 3];
    }
};

inline constexpr qint64 oneDay = 86'400'000;

// The names of days and months, for the date texts of app/DateTexts.h.
using dates::dayName;
using dates::monthName;

} // namespace vaylo
