#include "app/DateTexts.h"

#include <QCoreApplication>
#include <QLocale>

namespace vaylo::dates {

// Each style is a QLocale pattern in the app's language (its translation), written with the app's
// locale: "Tuesday 5 March" in English, "Dienstag, 5. März" in German, "mardi 5 mars" in French.
// The exported spreadsheet's dates alone keep one form everywhere.

namespace {

QString format(const char *pattern)
{
    return QCoreApplication::translate("DateTexts", pattern);
}

} // namespace

QString dayName(const QDate &date)
{
    return QLocale().dayName(date.dayOfWeek());
}

QString monthName(const QDate &date)
{
    return QLocale().monthName(date.month());
}

QString dayMonthYear(const QDate &date)
{
    return QLocale().toString(date, format(QT_TRANSLATE_NOOP("DateTexts", "d MMMM yyyy")));
}

QString dayNameDayMonth(const QDate &date)
{
    return QLocale().toString(date, format(QT_TRANSLATE_NOOP("DateTexts", "dddd d MMMM")));
}

QString dayNameMonthDay(const QDate &date)
{
    return QLocale().toString(date, format(QT_TRANSLATE_NOOP("DateTexts", "dddd MMMM d")));
}

QString dayNameDayMonthYear(const QDate &date)
{
    return QLocale().toString(date, format(QT_TRANSLATE_NOOP("DateTexts", "dddd d MMMM yyyy")));
}

QString dayShortMonth(const QDate &date)
{
    return QLocale().toString(date, format(QT_TRANSLATE_NOOP("DateTexts", "d MMM")));
}

QString daySlashMonthYear(const QDate &date)
{
    return QLocale().toString(date, format(QT_TRANSLATE_NOOP("DateTexts", "d/M/yyyy")));
}

QString dayDashMonthYear(const QDate &date)
{
    // The spreadsheet's form, the same in every language: a file read elsewhere.
    return QString::number(date.day()) + u'-' + QString::number(date.month()) + u'-' + QString::number(date.year());
}

QString clockTime(const QTime &time)
{
    return QLocale().toString(time, format(QT_TRANSLATE_NOOP("DateTexts", "HH:mm")));
}

QString timeDayNameDate(const QDateTime &moment)
{
    return QLocale().toString(moment, format(QT_TRANSLATE_NOOP("DateTexts", "H:mm dddd d/M/yyyy")));
}

QString dayMonthYearAtTime(const QDateTime &moment)
{
    return QLocale().toString(moment, format(QT_TRANSLATE_NOOP("DateTexts", "d MMMM yyyy, HH:mm")));
}

} // namespace vaylo::dates
