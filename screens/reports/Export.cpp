/*
 * Turns day records into comma-separated text, and that text into a mailto URL. exportText settles
 * the number of symptom fields once and passes it to the header and to each day line, which keeps
 * the columns aligned. A line holds the date, the scores, the energy split, the segments and the
 * comment, in that order. Subject and body are encoded separately before being joined, so an "&"
 * inside the text cannot end the body early. The functions keep no state between calls.
 */
#include "screens/reports/Export.h"
#include "app/DateTexts.h"

#include "storage/Encodings.h"

namespace vaylo::exports {

namespace {

constexpr int kEnergyDomains = 4;

// Quotes a field only when it would otherwise spread over more fields or lines.
QString field(const QString &text)
{
    const bool needsQuotes = text.contains(u',') || text.contains(u'"') || text.contains(u'\n')
        || text.contains(u'\r');
    if (!needsQuotes)
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer pair is added, or the outer pair would be doubled
    // too. The text a "b", c becomes "a ""b"", c".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

bool hasValue(const std::optional<QString> &text)
{
    // A stored empty string counts as absent, so both cases export alike.
    return text.has_value() && !text->isEmpty();
}

int symptomCount(const QStringList &symptomNames, const std::vector<DayRecord> &records)
{
    if (!symptomNames.isEmpty())
        return int(symptomNames.size());
    if (records.empty() || !hasValue(records.front().symptoms))
        return 0;
    // Scores are separated by commas, so "3,0,10" has 2 commas and gives 3 fields. Empty text is
    // ruled out above, since it would count as 1.
    return int(records.front().symptoms->count(u',') + 1);
}

// Day 1 is the start date itself: a start on March 4 and dateRecorded 3 give March 6. The number
// is widened before 1 is subtracted, so the subtraction cannot overflow an int.
QString dateField(const QDate &startDate, int dateRecorded)
{
    if (!startDate.isValid())
        return {};
    // Calendar days, not a duration: a day is a day whatever the clocks do.
    const QDate date = startDate.addDays(qint64(dateRecorded) - 1);
    if (!date.isValid())
        return {};
    return dates::dayDashMonthYear(date);
}

// Holds the place of missing values, so that the fields after them stay under their own headings.
void appendEmpty(QStringList &fields, int count)
{
    for (int i = 0; i < count; ++i)
        fields << QString();
}

QString dayLine(const QDate &startDate, int k, const DayRecord &record)
{
    QStringList fields;
    fields.reserve(k + 54);
    fields << dateField(startDate, record.dateRecorded);

    if (hasValue(record.symptoms)) {
        // Passing k makes the scores fill as many fields as the header has, even when the stored
        // text holds more or fewer.
        for (int score : encodings::parseScores(*record.symptoms, k))
            fields << QString::number(score);
    } else {
        appendEmpty(fields, k);
    }

    if (hasValue(record.energyDomains)) {
        for (int percent : encodings::parseEnergySplit(*record.energyDomains))
            fields << QString::number(percent);
    } else {
        appendEmpty(fields, kEnergyDomains);
    }

    for (Level level : encodings::parseSegments(record.segments)) {
        const auto name = levelName(level);
        fields << QString::fromLatin1(name.data(), qsizetype(name.size()));
    }

    // The only free text on the line, and so the only value here that goes through field().
    fields << (hasValue(record.comments) ? field(*record.comments) : QStringLiteral("No Comments"));
    return fields.join(u',');
}

bool keptInMailto(char c)
{
    // Plain ASCII ranges, so the bytes of a multi-byte UTF-8 character fail this test and are
    // encoded.
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    // Unreserved marks, and the delimiters a mailto header value may hold as they are. "+" is
    // encoded although allowed: some handlers read it as a space.
    return QByteArrayView("-._~!$'()*,;:@").contains(c);
}

// Every line break as CRLF, as mail requires.
QString withCrlf(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.count(u'\n'));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            out += QStringLiteral("\r\n");
            // A CR and LF pair is one break, so its LF is skipped here; otherwise each such break
            // would become two.
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n') {
            out += QStringLiteral("\r\n");
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

QString exportHeader(const QStringList &symptomNames, int symptomCount)
{
    QStringList fields;
    fields.reserve(symptomCount + 54);
    fields << QStringLiteral("Date");
    for (int i = 0; i < symptomCount; ++i)
        fields << (i < symptomNames.size() ? field(symptomNames[i]) : QString());
    fields << QStringLiteral("Cognitive") << QStringLiteral("Physical") << QStringLiteral("Emotional")
           << QStringLiteral("Social");
    // Two segments make an hour: i = 17 gives hour 17 / 2 = 8 and, being odd, 30 minutes, so
    // "08:30".
    for (int i = 0; i < kSegmentsPerDay; ++i)
        fields << QStringLiteral("%1:%2").arg(i / 2, 2, 10, QChar(u'0')).arg(i % 2 ? 30 : 0, 2, 10, QChar(u'0'));
    fields << QStringLiteral("Comments");
    return fields.join(u',');
}

QString exportText(const QDate &startDate, const QStringList &symptomNames,
                   const std::vector<DayRecord> &records)
{
    const int k = symptomCount(symptomNames, records);
    QString text = exportHeader(symptomNames, k);
    // Every record gets its line, even two for one day or one out of order: the export must not
    // drop data that the database holds.
    for (const DayRecord &record : records) {
        // The line feed goes before each record, so the text does not end in one, and a diary
        // without records gives the header alone.
        text += u'\n';
        text += dayLine(startDate, k, record);
    }
    return text;
}

QByteArray encodeMailtoValue(const QString &value)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    const QByteArray utf8 = withCrlf(value).toUtf8();
    QByteArray out;
    out.reserve(utf8.size() * 2);
    for (char c : utf8) {
        if (keptInMailto(c)) {
            out += c;
        } else {
            // A plain char may be signed, and a byte above 0x7F would then give a negative index
            // into hex. As unsigned, the two bytes of "é" become %C3%A9.
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        }
    }
    return out;
}

QUrl mailtoUrl(const QString &subject, const QString &body)
{
    const QByteArray address =
        "mailto:?subject=" + encodeMailtoValue(subject) + "&body=" + encodeMailtoValue(body);
    // The address is already percent-encoded, so it is parsed as such and its escapes are not
    // encoded a second time.
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

QUrl exportEmailUrl(const QString &exportText)
{
    return mailtoUrl(QString::fromUtf16(kEmailSubject), exportText);
}

} // namespace vaylo::exports
