#pragma once

#include "app/Destination.h"
#include "storage/DiaryDatabase.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace vaylo {

// What tells the recording screen and the editing screen apart; everything else of the day flow
// is shared.
struct DayFlow {
    // The menu item of the screen, which does nothing while its day list shows.
    Destination ownItem = Destination::Diary;
    // Only the days still to record (and a notice when there are none, or the diary is over);
    // otherwise every day so far, recorded or not.
    bool onlyDaysToRecord = true;
    // The current day's title carries its time and full date; otherwise titles are the date only.
    bool currentDayTitleHasTime = true;
    // The element that heads the day list.
    QString listTitleElement;
    // The face of the comments page's last button.
    const char *finishText = "";   // untranslated: the screen translates it

    static DayFlow recording();
    static DayFlow editing();
};

// What the day list shows.
enum class DayListState { DiaryComplete, UpToDate, DaysToRecord, AllDays };

// The calendar date of day `day` (1-based) of a diary begun at `start`: the start's calendar day
// plus day - 1 calendar days, so month and year ends and clock changes fall where the calendar
// puts them.
QDate dateOfDay(const QDateTime &start, int day);
// "Tuesday March 4": the label of a day button and the title of any day but the current one.
QString dayLabel(const QDate &date);
// "9:05 Monday 3/3/2025": the title of the current day, from the moment the screen was entered.
QString currentDayTitle(const QDateTime &moment);

// The days 1..dayNumber that are not complete, in day order. A day is complete when it has a
// record whose flag is "yes"; records after dayNumber are ignored.
std::vector<int> daysToRecord(const std::vector<DayCompletion> &records, int dayNumber);
// The day "Same as" copies for day `day`: the latest day before it that has a record (days before
// the first are not days of the diary); nullopt when there is none.
std::optional<int> dayToCopy(const std::vector<DaySegmentsRow> &records, int day);
// The last day the editing screen offers: the day number, but never past the diary's end.
int lastDayOffered(int dayNumber, int weeks);
// The recording screen shows the diary as complete from its last day on.
bool diaryPeriodOver(int dayNumber, int weeks);

} // namespace vaylo
