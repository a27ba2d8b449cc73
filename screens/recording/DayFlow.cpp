#include "screens/recording/DayFlow.h"
#include "app/DateTexts.h"

#include "app/AppState.h"

#include <algorithm>

namespace vaylo {

DayFlow DayFlow::recording()
{
    DayFlow f;
    f.ownItem = Destination::Diary;
    f.onlyDaysToRecord = true;
    f.currentDayTitleHasTime = true;
    f.listTitleElement = QStringLiteral("continueTitle2");
    f.finishText = QT_TRANSLATE_NOOP("DayFlow", "Complete");
    return f;
}

DayFlow DayFlow::editing()
{
    DayFlow f;
    f.ownItem = Destination::EditDate;
    f.onlyDaysToRecord = false;
    f.currentDayTitleHasTime = false;
    f.listTitleElement = QStringLiteral("editDateTitle");
    f.finishText = QT_TRANSLATE_NOOP("DayFlow", "Finished");
    return f;
}

// A diary begun on 28 February 2025 has day 2 on 1 March.
QDate dateOfDay(const QDateTime &start, int day)
{
    // Whole calendar days, never 24-hour steps: a day of 23 or 25 hours must not shift a label.
    return start.date().addDays(day - 1);
}

QString dayLabel(const QDate &date)
{
    return dates::dayNameDayMonth(date);
}

QString currentDayTitle(const QDateTime &moment)
{
    // The hour without a leading zero, then the day as every screen names it.
    const QTime t = moment.time();
    return QStringLiteral("%1:%2 %3").arg(t.hour()).arg(t.minute(), 2, 10, QLatin1Char('0')).arg(dates::dayNameDayMonth(moment.date()));
}

std::vector<int> daysToRecord(const std::vector<DayCompletion> &records, int dayNumber)
{
    // The extra slot lets a day number be its own index, leaving slot 0 unused; max keeps the size
    // valid for a negative dayNumber.
    std::vector<bool> complete(std::size_t(std::max(dayNumber, 0)) + 1, false);
    // One "yes" is enough, as no other record of that day clears it. With dayNumber 4 and days 1
    // and 3 complete, the result is 2 and 4.
    for (const DayCompletion &r : records) {
        if (r.dateRecorded >= 1 && r.dateRecorded <= dayNumber && r.dayComplete == QLatin1String("yes"))
            complete[std::size_t(r.dateRecorded)] = true;
    }
    std::vector<int> days;
    for (int day = 1; day <= dayNumber; ++day) {
        if (!complete[std::size_t(day)])
            days.push_back(day);
    }
    return days;
}

std::optional<int> dayToCopy(const std::vector<DaySegmentsRow> &records, int day)
{
    std::optional<int> latest;
    for (const DaySegmentsRow &r : records) {
        if (r.dateRecorded >= 1 && r.dateRecorded < day && (!latest || r.dateRecorded > *latest))
            latest = r.dateRecorded;
    }
    return latest;
}

int lastDayOffered(int dayNumber, int weeks)
{
    // For 2 weeks, day 10 gives 10 and day 20 gives 14.
    return std::min(dayNumber, 7 * weeks);
}

bool diaryPeriodOver(int dayNumber, int weeks)
{
    // For 2 weeks this is false on day 13 and already true on day 14.
    return 7 * weeks <= dayNumber;
}

} // namespace vaylo
