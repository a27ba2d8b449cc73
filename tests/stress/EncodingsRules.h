#pragma once

// The rules of the stored texts, written out character by character, and a check of every
// parser in storage/Encodings.h against them for one text. Shared by the randomized test and
// the libFuzzer target, so that a field Qt's number parsing or splitting treats unexpectedly shows.

#include "storage/Encodings.h"

#include <QDate>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace vaylo::test::rules {

// The fields of a text split at every `sep` (an empty text is one empty field).
inline QStringList fieldsOf(const QString &text, QChar sep)
{
    QStringList fields;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == sep) {
            fields << text.mid(start, i - start);
            start = i + 1;
        }
    }
    return fields;
}

// A whole number: optional white space, an optional sign, ASCII digits, optional white space,
// within the range of int. Anything else (a number too large for int included) is no number.
inline std::optional<int> wholeNumber(const QString &field)
{
    qsizetype b = 0, e = field.size();
    while (b < e && field[b].isSpace())
        ++b;
    while (e > b && field[e - 1].isSpace())
        --e;
    bool negative = false;
    if (b < e && (field[b] == u'+' || field[b] == u'-'))
        negative = field[b++] == u'-';
    if (b == e)
        return std::nullopt;
    long long value = 0;
    for (qsizetype i = b; i < e; ++i) {
        if (field[i] < u'0' || field[i] > u'9')
            return std::nullopt;
        value = value * 10 + (field[i].unicode() - u'0');
        if (value > 1LL + INT_MAX)
            return std::nullopt;
    }
    value = negative ? -value : value;
    if (value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return int(value);
}

inline std::optional<Level> levelOf(const QString &field)
{
    static const std::pair<const char16_t *, Level> names[] = {
        {u"none", Level::None}, {u"sleep", Level::Sleep},   {u"rest", Level::Rest},
        {u"low", Level::Low},   {u"medium", Level::Medium}, {u"high", Level::High},
    };
    for (const auto &[name, level] : names)
        if (field == QStringView(name))
            return level;
    return std::nullopt;
}

// `count` entries: each field a whole number clamped to 0..top; missing or no number: 0.
inline std::vector<int> scoresOf(const QStringList &fields, int count, int top)
{
    std::vector<int> scores(std::max(count, 0), 0);
    for (int i = 0; i < count && i < fields.size(); ++i)
        scores[i] = std::clamp(wholeNumber(fields[i]).value_or(0), 0, top);
    return scores;
}

// Day / month from 0 / year forming a real date, or nothing.
inline std::optional<QDate> startDateOf(const QString &text)
{
    const QStringList parts = fieldsOf(text, u'/');
    if (parts.size() != 3)
        return std::nullopt;
    const auto d = wholeNumber(parts[0]), m = wholeNumber(parts[1]), y = wholeNumber(parts[2]);
    if (!d || !m || !y || *m < 0 || *m > 11 || !QDate(*y, *m + 1, *d).isValid())
        return std::nullopt;
    return QDate(*y, *m + 1, *d);
}

namespace detail {

template <typename C>
std::string listed(const C &values)
{
    std::string out;
    for (const auto &v : values)
        out += (out.empty() ? "" : ",") + std::to_string(int(v));
    return out;
}

inline std::string shown(const std::optional<int> &v)
{
    return v ? std::to_string(*v) : "nothing";
}

inline std::string shown(const std::optional<QDate> &d)
{
    return d ? d->toString(Qt::ISODate).toStdString() : "nothing";
}

} // namespace detail

// What every parser makes of `text` where it differs from the rules, one line per difference;
// empty when every parser gives its defined result. `counts`: the numbers of scores to ask for.
inline std::vector<std::string> findings(const QString &text, const std::vector<int> &counts)
{
    using namespace encodings;
    using detail::listed;
    using detail::shown;
    std::vector<std::string> out;
    const QStringList fields = fieldsOf(text, u',');

    // Segments: 48 known levels, or a day not yet recorded; an unknown name reads as "none".
    const DaySegments day = parseSegments(text);
    DaySegments wanted = emptyDay();
    bool wellFormed = fields.size() == kSegmentsPerDay;
    for (int s = 0; s < kSegmentsPerDay && fields.size() == kSegmentsPerDay; ++s) {
        const auto level = levelOf(fields[s]);
        wellFormed = wellFormed && level.has_value();
        wanted[s] = level.value_or(Level::None);
    }
    if (day != wanted)
        out.push_back("parseSegments gave " + listed(day) + ", the rule " + listed(wanted));
    if (segmentsWellFormed(text) != wellFormed)
        out.push_back(std::string("segmentsWellFormed gave ") + (wellFormed ? "false" : "true"));
    const QString rewritten = formatSegments(day);
    if (!segmentsWellFormed(rewritten) || parseSegments(rewritten) != day)
        out.push_back("formatSegments does not read back");
    if (wellFormed && rewritten != text)
        out.push_back("a well-formed day is written back differently");
    if (dayCompleteText(day) != (std::count(day.begin(), day.end(), Level::None) ? u"no" : u"yes"))
        out.push_back("dayCompleteText gave " + dayCompleteText(day).toStdString());

    // Scores: exactly `count` entries, each 0..10; the first field as it is, for the baseline.
    for (const int count : counts) {
        const auto scores = parseScores(text, count);
        if (scores != scoresOf(fields, count, 10))
            out.push_back("parseScores(" + std::to_string(count) + ") gave " + listed(scores) + ", the rule " +
                          listed(scoresOf(fields, count, 10)));
    }
    if (firstScore(text) != wholeNumber(fields[0]).value_or(0))
        out.push_back("firstScore gave " + std::to_string(firstScore(text)));

    // Energy split: four entries, each 0..100.
    const auto split = parseEnergySplit(text);
    if (std::vector<int>(split.begin(), split.end()) != scoresOf(fields, 4, 100))
        out.push_back("parseEnergySplit gave " + listed(split) + ", the rule " + listed(scoresOf(fields, 4, 100)));

    // Start date.
    const auto date = parseStartDate(text);
    if (date != startDateOf(text))
        out.push_back("parseStartDate gave " + shown(date) + ", the rule " + shown(startDateOf(text)));
    if (date && parseStartDate(formatStartDate(*date)) != date)
        out.push_back("formatStartDate does not read back");

    // Symptom names: split at every comma, and joined back to the very same text.
    const QStringList names = splitSymptoms(text);
    if (names != (text.isEmpty() ? QStringList() : fields))
        out.push_back("splitSymptoms gave " + std::to_string(names.size()) + " names");
    if (joinSymptoms(names) != text)
        out.push_back("joinSymptoms does not give the text back");

    // The estimated baseline: a whole number or nothing.
    if (parseInteger(text) != wholeNumber(text))
        out.push_back("parseInteger gave " + shown(parseInteger(text)) + ", the rule " + shown(wholeNumber(text)));
    return out;
}

} // namespace vaylo::test::rules
