/*
 * Converts between the comma- or slash-separated texts of the database and typed values, without
 * keeping any state. The parsers split the text into views on the caller's string and turn each
 * field into a level or, through toInt, a number. A bad field falls back to a default in the
 * level, score and energy parsers, while a bad start date or single integer gives nullopt. The
 * format functions write the separators and field order that the parsers expect, so a change to
 * one side needs the same change on the other.
 */
#include "storage/Encodings.h"

#include <algorithm>

namespace vaylo::encodings {

namespace {

// Accepts surrounding spaces, so " 7 " gives 7. An empty field, "7.5" or a number too large for an
// int gives nullopt.
std::optional<int> toInt(QStringView field)
{
    // Qt's number parsing stops at a NUL character: "7\0x" would read as 7.
    if (field.contains(QChar(0)))
        return std::nullopt;
    bool ok = false;
    const int v = field.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

} // namespace

DaySegments parseSegments(const QString &text)
{
    DaySegments day = emptyDay();
    const auto fields = QStringView(text).split(u',');
    // An empty text splits into one empty field, so it leaves here as an empty day too.
    if (fields.size() != kSegmentsPerDay)
        return day;
    for (int i = 0; i < kSegmentsPerDay; ++i) {
        // Characters outside Latin-1 do not survive the conversion. The array must stay alive
        // while the string_view points into it, hence the named variable.
        const QByteArray name = fields[i].toLatin1();
        day[i] = levelFromName(std::string_view(name.constData(), name.size())).value_or(Level::None);
    }
    return day;
}

DaySegments parseSegmentsByPosition(const QString &text)
{
    DaySegments day = emptyDay();
    const auto fields = QStringView(text).split(u',');
    // Bounded by both counts: with 3 fields, segments 0 to 2 are set and the other 45 keep their
    // value from emptyDay.
    for (int i = 0; i < kSegmentsPerDay && i < fields.size(); ++i) {
        const QByteArray name = fields[i].toLatin1();
        day[i] = levelFromName(std::string_view(name.constData(), name.size())).value_or(Level::None);
    }
    return day;
}

bool segmentsWellFormed(const QString &text)
{
    const auto fields = QStringView(text).split(u',');
    if (fields.size() != kSegmentsPerDay)
        return false;
    return std::all_of(fields.begin(), fields.end(), [](QStringView f) {
        const QByteArray name = f.toLatin1();
        // Asks for has_value because the value_or in the parsers hides the difference between a
        // known name and a replaced one.
        return levelFromName(std::string_view(name.constData(), name.size())).has_value();
    });
}

QString formatSegments(const DaySegments &segments)
{
    QString out;
    // Room for 48 * 6 = 288 characters, an estimate that saves reallocations; a longer text still
    // fits by growing.
    out.reserve(kSegmentsPerDay * 6);
    for (int i = 0; i < kSegmentsPerDay; ++i) {
        if (i)
            out += u',';
        const auto name = levelName(segments[i]);
        out += QLatin1String(name.data(), qsizetype(name.size()));
    }
    return out;
}

QString dayCompleteText(const DaySegments &segments)
{
    const bool anyNone = std::any_of(segments.begin(), segments.end(), [](Level l) { return l == Level::None; });
    return anyNone ? QStringLiteral("no") : QStringLiteral("yes");
}

std::vector<int> parseScores(const QString &text, int count)
{
    // A negative count becomes 0 here; converted to the vector's unsigned size it would be
    // enormous.
    std::vector<int> scores(std::max(count, 0), 0);
    if (text.isEmpty())
        return scores;
    const auto fields = QStringView(text).split(u',');
    // For "3,12,x" and a count of 4 the result is 3, 10, 0, 0.
    for (int i = 0; i < count && i < fields.size(); ++i)
        scores[i] = std::clamp(toInt(fields[i]).value_or(0), 0, 10);
    return scores;
}

// Does not clamp: "12,3" gives 12 here and 10 as the first entry of parseScores.
int firstScore(const QString &text)
{
    const qsizetype comma = text.indexOf(u',');
    const QStringView first = comma < 0 ? QStringView(text) : QStringView(text).left(comma);
    return toInt(first).value_or(0);
}

QString formatScores(const std::vector<int> &scores)
{
    QStringList parts;
    parts.reserve(qsizetype(scores.size()));
    for (int s : scores)
        parts << QString::number(s);
    return parts.join(u',');
}

std::array<int, 4> parseEnergySplit(const QString &text)
{
    std::array<int, 4> split{0, 0, 0, 0};
    if (text.isEmpty())
        return split;
    const auto fields = QStringView(text).split(u',');
    // The values are limited one by one and their sum is not checked: "50,,120" gives 50, 0, 100,
    // 0.
    for (int i = 0; i < 4 && i < fields.size(); ++i)
        split[i] = std::clamp(toInt(fields[i]).value_or(0), 0, 100);
    return split;
}

QString formatEnergySplit(const std::array<int, 4> &split)
{
    // Each arg fills the lowest marker left, and a number contains no "%" that a later arg could
    // mistake for one.
    return QStringLiteral("%1,%2,%3,%4").arg(split[0]).arg(split[1]).arg(split[2]).arg(split[3]);
}

// An invalid date has day, month and year 0 and becomes "0/-1/0", which parseStartDate rejects for
// its negative month.
QString formatStartDate(const QDate &date)
{
    return QStringLiteral("%1/%2/%3").arg(date.day()).arg(date.month() - 1).arg(date.year());
}

std::optional<QDate> parseStartDate(const QString &text)
{
    // Three fields between two slashes, found without making a list of them.
    const QStringView all(text);
    const qsizetype first = all.indexOf(u'/');
    const qsizetype second = first < 0 ? -1 : all.indexOf(u'/', first + 1);
    // Exactly two slashes are required. In "5/2/2024" they stand at 1 and 3, which cuts out "5",
    // "2" and "2024".
    if (second < 0 || all.indexOf(u'/', second + 1) >= 0)
        return std::nullopt;
    const auto d = toInt(all.first(first)), m = toInt(all.sliced(first + 1, second - first - 1)),
               y = toInt(all.sliced(second + 1));
    // The month is checked before 1 is added to it below, so the addition cannot overflow.
    if (!d || !m || !y || *m < 0 || *m > 11)
        return std::nullopt;
    const QDate date(*y, *m + 1, *d);
    // Catches days the month does not have: "31/1/2023" would be 31 February.
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// A name must not contain a comma, as splitSymptoms would return it as two.
QString joinSymptoms(const QStringList &names)
{
    return names.join(u',');
}

QStringList splitSymptoms(const QString &text)
{
    // Splitting an empty text would give a list with one empty name instead of no names.
    if (text.isEmpty())
        return {};
    return text.split(u',');
}

// No range is applied; negative numbers pass as they are.
std::optional<int> parseInteger(const QString &text)
{
    return toInt(text);
}

} // namespace vaylo::encodings
