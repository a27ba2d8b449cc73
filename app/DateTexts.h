#pragma once

// Every date and time the screens, the reports and the exports say, in one place. English names,
// whatever the device's language, as every other text of the app.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace vaylo::dates {

// "Tuesday", "March": of the date's day of the week and its month.
const QString &dayName(const QDate &date);
const QString &monthName(const QDate &date);

// "5 March 2024".
QString dayMonthYear(const QDate &date);
// "Tuesday March 5": a day of the diary on its buttons and pages.
QString dayNameMonthDay(const QDate &date);
// "Tuesday 5 March 2024".
QString dayNameDayMonthYear(const QDate &date);
// "5 Mar": a line of the printed grid.
QString dayShortMonth(const QDate &date);
// "5/3": a line of the grid on screen.
QString daySlashMonth(const QDate &date);
// "5/3/2024": the reports' start date.
QString daySlashMonthYear(const QDate &date);
// "5-3-2024": a date in the exported spreadsheet.
QString dayDashMonthYear(const QDate &date);
// "14:30".
QString clockTime(const QTime &time);
// "14:30 Tuesday 5/3/2024": the current day's title, its hour without a leading zero ("9:05 ...").
QString timeDayNameDate(const QDateTime &moment);
// "1 April 2024, 14:30".
QString dayMonthYearAtTime(const QDateTime &moment);

} // namespace vaylo::dates
