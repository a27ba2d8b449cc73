#pragma once

// Every date and time the screens, the reports and the exports say, in one place, in the app's
// language and its region's formats (Translations sets the default QLocale): "Sunday 17 March" in
// English, "Sonntag, 17. März" in German, "dimanche 17 mars" in French, "domingo, 17 de marzo" in
// Spanish. Each style is a QLocale pattern that the translations give in each language.
//
// One style on every screen: the day, then the month by its name, then the year where it is
// needed. A date with its year: dayMonthYear ("17 March 2024"); a day of the diary:
// dayNameDayMonth ("Sunday 17 March"); where room is short (a grid's lines, a chart's axis, a
// phone's row): dayShortMonth ("17 Mar"). The other forms below are for files (the exported
// spreadsheet) and for texts that are being moved to the one style.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace vaylo::dates {

// "Tuesday", "March": of the date's day of the week and its month.
QString dayName(const QDate &date);
QString monthName(const QDate &date);

// "5 March 2024".
QString dayMonthYear(const QDate &date);
// "Tuesday 5 March": a day of the diary on its buttons and pages, in the one style.
QString dayNameDayMonth(const QDate &date);
// "Tuesday March 5": the older form of a day of the diary.
QString dayNameMonthDay(const QDate &date);
// "Tuesday 5 March 2024".
QString dayNameDayMonthYear(const QDate &date);
// "5 Mar": a line of the grid, on screen and printed.
QString dayShortMonth(const QDate &date);
// "5/3/2024": the reports' start date.
QString daySlashMonthYear(const QDate &date);
// "5-3-2024": a date in the exported spreadsheet, the same in every language (a file read elsewhere).
QString dayDashMonthYear(const QDate &date);
// "14:30".
QString clockTime(const QTime &time);
// "14:30 Tuesday 5/3/2024": the current day's title, its hour without a leading zero ("9:05 ...").
QString timeDayNameDate(const QDateTime &moment);
// "1 April 2024, 14:30".
QString dayMonthYearAtTime(const QDateTime &moment);

} // namespace vaylo::dates
