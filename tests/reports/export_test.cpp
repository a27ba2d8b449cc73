/*
 * Pins down the exported diary text and the mailto address that carries it. The tests build day
 * records by hand, pass them to exportText with a start date and symptom names, and either compare
 * the result character for character or read it back with a small CSV reader that works
 * independently of the exporter. The read-back also checks that each line has as many fields as
 * the header, so a stray separator shows up even where a test looks at one column. The mail tests
 * then cover the percent encoding of single values and of the whole address.
 */
#include "screens/reports/Export.h"

#include <QUrlQuery>

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

using namespace vaylo;
using namespace vaylo::exports;

namespace {

// Laid out as date, two symptoms, four energy domains, 48 half hours and comments, 56 fields in
// all. Tests with other symptom names derive their header from this one or look at its first
// fields only.
const QString kHeaderTwoSymptoms = QStringLiteral(
    "Date,Exhaustion,PENE,Cognitive,Physical,Emotional,Social,"
    "00:00,00:30,01:00,01:30,02:00,02:30,03:00,03:30,04:00,04:30,05:00,05:30,"
    "06:00,06:30,07:00,07:30,08:00,08:30,09:00,09:30,10:00,10:30,11:00,11:30,"
    "12:00,12:30,13:00,13:30,14:00,14:30,15:00,15:30,16:00,16:30,17:00,17:30,"
    "18:00,18:30,19:00,19:30,20:00,20:30,21:00,21:30,22:00,22:30,23:00,23:30,Comments");

// A segments text from runs of one level, e.g. {{"sleep", 16}, {"low", 32}}.
QString levels(std::initializer_list<std::pair<const char *, int>> runs)
{
    // The counts are not checked against 48, which lets the malformed cases ask for 47 or 49
    // levels.
    QStringList out;
    for (const auto &[name, count] : runs)
        for (int i = 0; i < count; ++i)
            out << QString::fromLatin1(name);
    return out.join(u',');
}

const QString kAllNone = levels({{"none", 48}});

// A value left out stays nullopt, which is a different input from an empty string; the malformed
// cases pass empty strings on purpose.
DayRecord day(int dateRecorded, const QString &segments, std::optional<QString> symptoms = std::nullopt,
              std::optional<QString> energy = std::nullopt, std::optional<QString> comment = std::nullopt)
{
    DayRecord r;
    r.diaryNumber = 1;
    r.dateRecorded = dateRecorded;
    r.segments = segments;
    r.symptoms = std::move(symptoms);
    r.energyDomains = std::move(energy);
    r.comments = std::move(comment);
    return r;
}

// Reads comma-separated text the way a spreadsheet does (RFC 4180, lines ended by LF): the fields
// of every line. An unquoted field holding a quote is a fault of the writer.
std::vector<QStringList> readCsv(const QString &text)
{
    // Starting with one row keeps rows.back() valid from the first character. A line break at the
    // very end of the text would leave a last row of one empty field, which readExport reports as
    // a wrong field count.
    std::vector<QStringList> rows(1);
    QString field;
    bool inQuotes = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Inside quotes commas and line breaks are plain text, and only a quote has a meaning:
        // doubled it stands for one quote, and the extra ++i skips its twin; alone it closes the
        // field. In "Brain ""fog""" the last three quotes are thus one pair and the closing quote.
        if (inQuotes) {
            if (c != u'"')
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == u'"')
                field += u'"', ++i;
            else
                inQuotes = false;
        } else if (c == u'"') {
            EXPECT_TRUE(field.isEmpty()) << "quote inside an unquoted field at " << i;
            inQuotes = true;
        } else if (c == u',') {
            rows.back() << std::exchange(field, QString());
        } else if (c == u'\n') {
            rows.back() << std::exchange(field, QString());
            rows.emplace_back();
        } else {
            field += c;
        }
    }
    EXPECT_FALSE(inQuotes) << "unterminated quoted field";
    // The last field has no separator after it, so it is added here.
    rows.back() << field;
    return rows;
}

// The export read back; every line must have the header's number of fields.
std::vector<QStringList> readExport(const QString &text)
{
    // Row 0 is the header and sets the count. The check is an EXPECT, so reading goes on and each
    // line that differs is named.
    auto rows = readCsv(text);
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].size(), rows[0].size()) << "line " << i;
    return rows;
}

} // namespace

TEST(ExportText, TwoDaysWithAGapAndTheFillIns)
{
    const QString day1 = levels({{"sleep", 14}, {"rest", 4}, {"low", 10}, {"medium", 6}, {"high", 2}, {"low", 12}});
    const QString day3 = levels({{"sleep", 16}, {"low", 30}, {"none", 2}});
    const QString text = exportText(QDate(2024, 3, 5), {"Exhaustion", "PENE"},
                                    {day(1, day1, "7,3", "20,40,10,30", "Tired after the shop"), day(3, day3)});

    // Day 2 has no record and gets no line. Day 3 lacks scores and split, so its date is followed
    // by seven commas: one after the date and one after each of the six empty fields.
    EXPECT_EQ(text, kHeaderTwoSymptoms + "\n5-3-2024,7,3,20,40,10,30," + day1 + ",Tired after the shop"
                        + "\n7-3-2024,,,,,,," + day3 + ",No Comments");
    EXPECT_EQ(readExport(text).size(), 3u);
}

TEST(ExportText, DiaryWithoutEnergyDomainsStillNamesTheFourDomains)
{
    // No records yet: the header alone, with no line break after it.
    EXPECT_EQ(exportText(QDate(2024, 3, 5), {"Exhaustion", "PENE"}, {}), kHeaderTwoSymptoms);

    // Three scores and no energy split: the four domain fields stay in the line, empty, so the
    // half hours keep their columns.
    const QString text = exportText(QDate(2024, 3, 5), {"Exhaustion", "PENE", "Joint Pain"},
                                    {day(1, kAllNone, "1,2,3", std::nullopt, "ok")});
    EXPECT_EQ(text.section(u'\n', 0, 0),
              QString(kHeaderTwoSymptoms).replace("PENE,", "PENE,Joint Pain,"));
    EXPECT_EQ(text.section(u'\n', 1), "5-3-2024,1,2,3,,,,," + kAllNone + ",ok");
}

TEST(ExportText, DatesCountCalendarDaysOverMonthYearAndClockChanges)
{
    // Day 1 is the start date itself, so day n falls n - 1 days later: day 4 from 30 December is 2
    // January. Day 3 is left out, and 1 January has no line.
    const std::vector<DayRecord> records = {day(1, kAllNone), day(2, kAllNone), day(4, kAllNone)};
    EXPECT_EQ(exportText(QDate(2025, 12, 30), {"Exhaustion", "PENE"}, records),
              kHeaderTwoSymptoms + "\n30-12-2025,,,,,,," + kAllNone + ",No Comments"
                  + "\n31-12-2025,,,,,,," + kAllNone + ",No Comments"
                  + "\n2-1-2026,,,,,,," + kAllNone + ",No Comments");

    struct Case { QDate start; int dateRecorded; const char *date; };
    const Case cases[] = {
        {QDate(2024, 2, 28), 2, "29-2-2024"},   // leap day
        {QDate(2023, 2, 28), 2, "1-3-2023"},
        {QDate(2024, 3, 30), 3, "1-4-2024"},    // clocks go forward on 31 March in London
        {QDate(2024, 10, 26), 2, "27-10-2024"}, // and back on 27 October
        {QDate(2024, 10, 26), 3, "28-10-2024"},
        {QDate(2024, 12, 10), 28, "6-1-2025"},
    };
    // The date is the first field of the line after the header. Counting in blocks of 24 hours of
    // local time could land on the wrong date across the clock changes among these cases.
    for (const auto &c : cases) {
        const auto rows = readExport(exportText(c.start, {"Exhaustion", "PENE"}, {day(c.dateRecorded, kAllNone)}));
        EXPECT_EQ(rows.at(1).at(0), c.date) << c.start.toString(Qt::ISODate).toStdString() << " + " << c.dateRecorded;
    }
}

TEST(ExportText, FieldsHoldingSeparatorsAreQuoted)
{
    const QString text = exportText(QDate(2024, 3, 5), {"Exhaustion", "PENE", "Brain \"fog\""},
                                    {day(1, kAllNone, "1,2,3", "20,40,10,30", "He said \"stop\", so\nI rested")});
    const QString header = text.section(u'\n', 0, 0);
    EXPECT_TRUE(header.startsWith("Date,Exhaustion,PENE,\"Brain \"\"fog\"\"\",Cognitive,")) << header.toStdString();
    // The comment contains a line break, so this record spans two lines of text; the end of the
    // whole text is compared, not a single line.
    EXPECT_TRUE(text.endsWith("," + kAllNone + ",\"He said \"\"stop\"\", so\nI rested\"")) << text.right(60).toStdString();
}

TEST(ExportText, CommentsReadBackExactly)
{
    // Several of these break a writer that quotes too little: the lone comma, the two quotes and
    // the break at the end. The NUL is joined on as a QChar because fromUtf8 on a plain literal
    // would stop at it.
    const QString comments[] = {
        QStringLiteral("plain"),
        QStringLiteral(","),
        QStringLiteral("\"\""),
        QStringLiteral("  leading and trailing  "),
        QStringLiteral("windows\r\nline"),
        QStringLiteral("old mac\rline"),
        QStringLiteral("ends with a break\n"),
        QString::fromUtf8("emoji 😀 and a family 👩‍👩‍👧 and a flag 🇬🇧"),
        QString::fromUtf8("שלום, עולם"),                       // right to left, with a comma
        QString::fromUtf8("\u202Eevil\u202C mark \u200F and مرحبا"), // direction overrides
        QString::fromUtf8("tab\there, nul") + QChar(0) + "inside",
    };
    for (const QString &comment : comments) {
        const auto rows = readExport(exportText(QDate(2024, 3, 5), {"Exhaustion", "PENE"},
                                                {day(1, kAllNone, "1,2", "0,0,0,0", comment)}));
        // A line break that escaped its quotes would make a third row, so the row count is settled
        // before the last field is read.
        ASSERT_EQ(rows.size(), 2u) << comment.toStdString();
        EXPECT_EQ(rows[1].last(), comment) << comment.toStdString();
    }
}

TEST(ExportText, MalformedStoredValuesGiveDefinedFields)
{
    const QString good = levels({{"sleep", 16}, {"low", 32}});
    QString unknownLevel = good;
    // Overwrites the first of the sixteen "sleep" entries. Its expected line has "none" there and
    // then good.mid(6), which is the text after "sleep,"; the other 47 levels are kept.
    unknownLevel.replace(0, 5, "SLEEP");
    struct Case {
        const char *what;
        DayRecord record;
        QString fields;   // everything after the date
    };
    // Rules the expected fields follow: a wrong number of levels turns the whole day into 48
    // "none"; a score that is no number or is missing becomes 0, extra ones are cut, and 12 and -1
    // are held to 10 and 0. An empty score or split text leaves its fields empty instead of 0.
    const Case cases[] = {
        {"47 levels", day(1, levels({{"low", 47}}), "1,2"), "1,2,,,,," + kAllNone + ",No Comments"},
        {"49 levels", day(1, levels({{"low", 49}}), "1,2"), "1,2,,,,," + kAllNone + ",No Comments"},
        {"no segments", day(1, QString(), "1,2"), "1,2,,,,," + kAllNone + ",No Comments"},
        {"unknown level", day(1, unknownLevel, "1,2"),
         "1,2,,,,,none," + good.mid(6) + ",No Comments"},
        {"scores not numbers", day(1, good, "x,5"), "0,5,,,,," + good + ",No Comments"},
        {"too few scores", day(1, good, "7"), "7,0,,,,," + good + ",No Comments"},
        {"too many scores", day(1, good, "7,3,9"), "7,3,,,,," + good + ",No Comments"},
        {"scores out of range", day(1, good, "12,-1"), "10,0,,,,," + good + ",No Comments"},
        {"empty scores", day(1, good, ""), ",,,,,," + good + ",No Comments"},
        {"split not numbers", day(1, good, "1,2", "20,x"), "1,2,20,0,0,0," + good + ",No Comments"},
        {"empty split", day(1, good, "1,2", ""), "1,2,,,,," + good + ",No Comments"},
        {"empty comment", day(1, good, "1,2", "0,0,0,0", ""), "1,2,0,0,0,0," + good + ",No Comments"},
    };
    for (const auto &c : cases) {
        const QString text = exportText(QDate(2024, 3, 5), {"Exhaustion", "PENE"}, {c.record});
        EXPECT_EQ(text.section(u'\n', 1), "5-3-2024," + c.fields) << c.what;
        // Called for its field count check alone; the rows are not used.
        readExport(text);
    }
}

TEST(ExportText, NoRecordIsDroppedAndTheSymptomCountFollowsTheNames)
{
    // Two records for one day, a day 0 and one out of order: each still gets its line.
    auto rows = readExport(exportText(QDate(2024, 3, 5), {"Exhaustion", "PENE"},
                                      {day(0, kAllNone), day(2, kAllNone, "1,1"), day(2, kAllNone, "2,2"),
                                       day(1, kAllNone, "3,3")}));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1].mid(0, 3), (QStringList{"4-3-2024", "", ""}));
    EXPECT_EQ(rows[2].mid(0, 3), (QStringList{"6-3-2024", "1", "1"}));
    EXPECT_EQ(rows[3].mid(0, 3), (QStringList{"6-3-2024", "2", "2"}));
    EXPECT_EQ(rows[4].mid(0, 3), (QStringList{"5-3-2024", "3", "3"}));

    // First record without scores: the names give the count for the days that have them.
    rows = readExport(exportText(QDate(2024, 3, 5), {"Exhaustion", "PENE", "Nausea"},
                                 {day(1, kAllNone), day(2, kAllNone, "1,2,3")}));
    EXPECT_EQ(rows[2].mid(1, 3), (QStringList{"1", "2", "3"}));

    // No names at all: the first record's scores give the count, under empty header fields.
    rows = readExport(exportText(QDate(2024, 3, 5), {}, {day(1, kAllNone, "4,5,6")}));
    EXPECT_EQ(rows[0].mid(0, 5), (QStringList{"Date", "", "", "", "Cognitive"}));
    EXPECT_EQ(rows[1].mid(1, 3), (QStringList{"4", "5", "6"}));

    // Day numbers far outside any diary still give a line each.
    rows = readExport(exportText(QDate(2024, 3, 5), {"Exhaustion", "PENE"},
                                 {day(std::numeric_limits<int>::min(), kAllNone),
                                  day(std::numeric_limits<int>::max(), kAllNone)}));
    EXPECT_EQ(rows.size(), 3u);

    // No usable start date: empty dates rather than made-up ones.
    rows = readExport(exportText(QDate(), {"Exhaustion", "PENE"}, {day(1, kAllNone)}));
    EXPECT_EQ(rows[1][0], "");
}

TEST(ExportMail, ValuesArePercentEncodedWithCrlfLineBreaks)
{
    // The characters & = ? # % would otherwise end or split the value, and + can be read as a
    // space. Each break becomes one CRLF, whatever its form: \r\n counts once, while \n\r and
    // \r\r\n count as two.
    const std::pair<QString, QByteArray> cases[] = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"!$'()*,;:@", "!$'()*,;:@"},
        {" &=?#%+/", "%20%26%3D%3F%23%25%2B%2F"},
        {"\"<>[]\\^`{|}\t", "%22%3C%3E%5B%5D%5C%5E%60%7B%7C%7D%09"},
        {"a\nb\rc\r\nd\n\re\r\r\n", "a%0D%0Ab%0D%0Ac%0D%0Ad%0D%0A%0D%0Ae%0D%0A%0D%0A"},
        {QString::fromUtf8("é😀ש"), "%C3%A9%F0%9F%98%80%D7%A9"},
        {QString(), ""},
    };
    for (const auto &[value, encoded] : cases)
        EXPECT_EQ(encodeMailtoValue(value), encoded) << value.toStdString();
}

TEST(ExportMail, AddressHasNoRecipientAndIsPassedOnUnchanged)
{
    const QString body = QString::fromUtf8("Date,Exhaustion\n5-3-2024,\"a \"\"b\"\" & c=d?e#f%g+h\r\"\n"
                                           "6-3-2024,😀 שלום ~-._!$'()*;:@/");
    const QByteArray expected =
        "mailto:?subject=Your%20data%20from%20the%20Vaylo%20Diary%20App"
        "&body=Date,Exhaustion%0D%0A5-3-2024,%22a%20%22%22b%22%22%20%26%20c%3Dd%3Fe%23f%25g%2Bh%0D%0A%22%0D%0A"
        "6-3-2024,%F0%9F%98%80%20%D7%A9%D7%9C%D7%95%D7%9D%20~-._!$'()*;:@%2F";

    const QUrl url = exportEmailUrl(body);
    ASSERT_TRUE(url.isValid()) << url.errorString().toStdString();
    // The address is compared in its encoded form, so a QUrl that decoded or re-encoded a part on
    // the way would show up here.
    EXPECT_EQ(url.toEncoded(), expected);
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_TRUE(url.path().isEmpty());

    // What a mail client decodes: the subject, and the body with CRLF line breaks.
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "Your data from the Vaylo Diary App");
    QString crlfBody = body;
    // The order matters: lone \r first becomes \n, then each \n becomes \r\n; the other way round,
    // the new \r would be replaced too. This holds because the body has no \r\n pair, which would
    // come out as two breaks.
    crlfBody.replace("\r", "\n").replace("\n", "\r\n");
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded), crlfBody);
}
