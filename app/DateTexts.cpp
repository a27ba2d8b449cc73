#include "app/DateTexts.h"

#include <array>

namespace vaylo::dates {

// The texts are put together piece by piece: QString::arg looks for its markers once per argument,
// and a long history formats many dates.

namespace {

const std::array<QString, 7> kDays = {
    QStringLiteral("Sunday"), QStringLiteral("Monday"), QStringLiteral("Tuesday"), QStringLiteral("Wednesday"),
    QStringLiteral("Thursday"), QStringLiteral("Friday"), QStringLiteral("Saturday")};
const std::array<QString, 12> kMonths = {
    QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"), QStringLiteral("April"),
    QStringLiteral("May"), QStringLiteral("June"), QStringLiteral("July"), QStringLiteral("August"),
    QStringLiteral("September"), QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};

} // namespace

const QString &dayName(const QDate &date)
{
    // QDate counts Monday as 1, Sunday as 7.
    return kDays[std::size_t(date.dayOfWeek() % 7)];
}

const QString &monthName(const QDate &date)
{
    return kMonths[std::size_t(date.month() - 1)];
}

QString dayMonthYear(const QDate &date)
{
    return QString::number(date.day()) + u' ' + monthName(date) + u' ' + QString::number(date.year());
}

QString dayNameDayMonth(const QDate &date)
{
    return dayName(date) + u' ' + QString::number(date.day()) + u' ' + monthName(date);
}

QString dayNameMonthDay(const QDate &date)
{
    return dayName(date) + u' ' + monthName(date) + u' ' + QString::number(date.day());
}

QString dayNameDayMonthYear(const QDate &date)
{
    return dayName(date) + u' ' + QString::number(date.day()) + u' ' + monthName(date) + u' ' +
           QString::number(date.year());
}

QString dayShortMonth(const QDate &date)
{
    return QString::number(date.day()) + u' ' + monthName(date).left(3);
}

QString daySlashMonth(const QDate &date)
{
    return QString::number(date.day()) + u'/' + QString::number(date.month());
}

QString daySlashMonthYear(const QDate &date)
{
    return QString::number(date.day()) + u'/' + QString::number(date.month()) + u'/' + QString::number(date.year());
}

QString dayDashMonthYear(const QDate &date)
{
    return QString::number(date.day()) + u'-' + QString::number(date.month()) + u'-' + QString::number(date.year());
}

QString clockTime(const QTime &time)
{
    return time.toString(QStringLiteral("HH:mm"));
}

QString timeDayNameDate(const QDateTime &moment)
{
    const QDate d = moment.date();
    const QTime t = moment.time();
    return QStringLiteral("%1:%2 %3 %4")
        .arg(t.hour())
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(dayName(d), daySlashMonthYear(d));
}

QString dayMonthYearAtTime(const QDateTime &moment)
{
    return QStringLiteral("%1, %2").arg(dayMonthYear(moment.date()), clockTime(moment.time()));
}

} // namespace vaylo::dates
