#pragma once

// A diary database holding what no screen of the app would store: segments of the wrong length
// or no level names at all, scores and splits that are too few, too many, out of range or no
// numbers, NULLs where the app always writes, numbers and blobs in text columns, texts in number
// columns, two records of one day, start dates that are no dates, a 100 KB comment, emoji,
// right-to-left text, text that looks like SQL. Written with raw SQL, as a damaged file or another
// program could leave it; the settings store beside it is a finished set-up of the current diary.
//
// Each day of the current diary comes with what its pages must show.

#include "platform/Paths.h"
#include "storage/DiaryDatabase.h"
#include "storage/Encodings.h"
#include "storage/SettingsStore.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTime>

#include <array>
#include <climits>
#include <optional>
#include <variant>
#include <vector>

namespace vaylo::test::hostile {

// A stored value: NULL, an integer, a real, a text, a blob, or bytes stored as text that are no UTF-8.
struct Blob {
    QByteArray bytes;
};
struct RawText {
    QByteArray bytes;
};
using Cell = std::variant<std::monostate, long long, double, QString, Blob, RawText>;

inline void bindCell(SQLite::Statement &q, int index, const Cell &cell)
{
    if (std::holds_alternative<std::monostate>(cell))
        q.bind(index);
    else if (const auto *i = std::get_if<long long>(&cell))
        q.bind(index, static_cast<int64_t>(*i));
    else if (const auto *d = std::get_if<double>(&cell))
        q.bind(index, *d);
    else if (const auto *t = std::get_if<QString>(&cell))
        q.bind(index, t->toStdString());
    else if (const auto *b = std::get_if<Blob>(&cell))
        q.bind(index, b->bytes.constData(), int(b->bytes.size()));
    else
        q.bind(index, std::get<RawText>(cell).bytes.toStdString());
}

inline constexpr int kCurrent = 3;
inline constexpr int kToday = 12;   // the clock's day of the current diary
inline QDateTime currentStart()
{
    return QDateTime(QDate(2024, 3, 5), QTime(9, 0));
}
inline QDateTime now()
{
    return currentStart().addDays(kToday - 1).addSecs(3600);
}

// The current diary's symptoms: no commas (a name with one would be two names once joined).
inline QStringList symptomNames()
{
    return {"Exhaustion",
            "PENE",
            QStringLiteral("\U0001F635\u200D\U0001F4AB Brain fog"),
            QStringLiteral("\u05DB\u05D0\u05D1 \u05E8\u05D0\u05E9"),
            QStringLiteral("'); DROP TABLE vaylo_settings; --"),
            QStringLiteral("\"Quoted\" pain"),
            QStringLiteral("\u200F\u0627\u0644\u062A\u0639\u0628 (RTL)"),
            QStringLiteral("A name of forty characters, quite long!").left(40),
            QStringLiteral("  spaced  "),
            QStringLiteral("U\u0308ni\u0301co\u0302de\u0301 \u00DCber")};
}

inline QString levels(const QString &level, int count)
{
    QStringList l;
    for (int i = 0; i < count; ++i)
        l << level;
    return l.join(',');
}

// 100 KB of a comment: lines, commas, quotes, tabs, emoji, joiners, combining marks, both directions.
inline QString hundredKbComment()
{
    static const QStringList pieces = {
        QStringLiteral("Woke at 6, "), QStringLiteral("\"bad\" night;"), QStringLiteral("\n"), QStringLiteral("\r\n"),
        QStringLiteral("\t"), QStringLiteral("\U0001F62B\U0001F3FD "), QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467 "),
        QStringLiteral("\u05D4\u05D9\u05D5\u05DD \u05E7\u05E9\u05D4 "), QStringLiteral("\u202Ereversed\u202C "),
        QStringLiteral("\u0627\u0644\u062A\u0639\u0628 "), QStringLiteral("e\u0301\u0302 "), QStringLiteral("'; DELETE FROM vaylo_diary_data; -- "),
        QStringLiteral("%20%0A&body=x "), QStringLiteral("<b>not html</b> ")};
    QString text;
    for (int i = 0; text.size() < 100 * 1024; ++i)
        text += pieces[(i * 7 + i / 5) % pieces.size()];
    return text;
}

inline QString emojiRtlComment()
{
    return QStringLiteral("\U0001F62B \u200F\u0627\u0644\u062A\u0639\u0628 \u0634\u062F\u064A\u062F \u05D0\u05D1\u05DC OK \U0001F44D\U0001F3FE");
}
inline QString sqlComment()
{
    return QStringLiteral("'); DROP TABLE vaylo_diary_data; --");
}
inline QString linesComment()
{
    return QStringLiteral("line one\nline two\r\n\"quoted\", with, commas\rno\u00A0break\u2028line\u2029paragraph");
}
inline QString nulComment()
{
    return QStringLiteral("before") + QChar(u'\0') + QStringLiteral("after");
}
inline QByteArray notUtf8()
{
    return QByteArray("\xC3\x28 ok \xFF\xFE", 8);
}

// Day 4's segments: 48 fields, only some of them level names as stored.
inline QStringList day4Fields()
{
    const QStringList cycle = {"sleep", "SLEEP", "Low", " high", "xyz", "", "medium", QStringLiteral("rest") + QChar(u'\0')};
    QStringList f;
    for (int i = 0; i < 48; ++i)
        f << cycle[i % cycle.size()];
    return f;
}
inline QStringList wellFormedDay9()
{
    QStringList f;
    for (int i = 0; i < 48; ++i)
        f << (i < 16 ? "sleep" : i < 24 ? "rest" : i < 32 ? "low" : i < 40 ? "medium" : "high");
    return f;
}

// One day of the current diary as stored, and what its pages must show.
struct Day {
    int day;
    Cell segments, complete, symptoms, energy, comment;
    QStringList circles;            // the activity page's circle states
    std::vector<int> scores;        // the symptoms page's values, one per symptom
    std::array<int, 4> split;       // the energy page's values
    QString commentShown;           // the comment box's text
};

inline QStringList allDefault()
{
    return QStringList(48, QStringLiteral("default"));
}
inline QStringList statesOf(const QStringList &fields)
{
    QStringList s;
    for (const QString &f : fields) {
        static const QStringList names = {"sleep", "rest", "low", "medium", "high"};
        s << (names.contains(f) ? f : QStringLiteral("default"));
    }
    return s;
}

inline std::vector<Day> currentDays()
{
    const std::vector<int> zeros(10, 0);
    const std::array<int, 4> none{0, 0, 0, 0};
    const QString placeholder = QStringLiteral("Enter comments here.");
    return {
        {1, levels("low", 47), QString("yes"), QString("1,2"), QString("10,20,30"), hundredKbComment(),
         QStringList(47, "low") << "default", {1, 2, 0, 0, 0, 0, 0, 0, 0, 0}, {10, 20, 30, 0}, hundredKbComment()},
        {2, levels("high", 49), {}, QString("3,abc,-5,99,,7"), QString("50,60,70,80"), emojiRtlComment(),
         QStringList(48, "high"), {3, 0, 0, 10, 0, 7, 0, 0, 0, 0}, {50, 50, 0, 0}, emojiRtlComment()},
        {3, {}, {}, {}, {}, sqlComment(), allDefault(), zeros, none, sqlComment()},
        {4, day4Fields().join(','), QString("maybe"), QString(""), QString(""), QString(""), statesOf(day4Fields()),
         zeros, none, QString("")},
        {5, QString(""), QString("yes"), levels("10", 20), QString("-10,110,abc,0"), linesComment(), allDefault(),
         std::vector<int>(10, 10), {0, 100, 0, 0}, linesComment()},
        {6, levels("rest", 48), QString("yes"), QString("5,5,5"), QString("25,25,25,25"), QString("first of two"),
         // Shares off the tens open at their band, trimmed in domain order to 100 together.
         QStringList(48, "rest"), {5, 5, 5, 0, 0, 0, 0, 0, 0, 0}, {30, 30, 30, 10}, QString("first of two")},
        {7, 3.14, 1LL, 7LL, 0.5, 12345LL, allDefault(), {7, 0, 0, 0, 0, 0, 0, 0, 0, 0}, none, QString("12345")},
        {8, Blob{QByteArray("\x00\xFF", 2)}, Blob{"yes"}, Blob{"AB"}, {}, RawText{notUtf8()}, allDefault(), zeros, none,
         QString::fromUtf8(notUtf8())},
        {9, wellFormedDay9().join(','), QString("yes"), QString("10,0,5,1,2,3,4,5,6,7"), QString("20,40,10,30"),
         nulComment(), wellFormedDay9(), {10, 0, 5, 1, 2, 3, 4, 5, 6, 7}, {20, 40, 10, 30}, nulComment()},
        {10, {}, {}, {}, {}, {}, allDefault(), zeros, none, placeholder},   // no record at all
    };
}

// The days 1..kToday the recording list offers: those without a record flagged "yes". A flag of 1
// or "maybe" or NULL is no "yes"; a blob of the three letters reads as the text "yes".
inline std::vector<int> daysToRecord()
{
    return {2, 3, 4, 7, 10, 11, 12};
}

// The archived diaries' buttons, in the order of their numbers: the stored start date read as a
// date where it is one, as stored where it is not.
inline QStringList archiveLabels()
{
    return {"1 January 2024", "not a date", "31/13/2024", QStringLiteral("\u202E2024/2/5 \U0001F4C5"), "",
            "1 January 2023", "9 October 2024"};
}
inline std::vector<int> archivedNumbers()
{
    return {1, 2, 4, 5, 6, INT_MAX, 0};
}

inline void insertDay(SQLite::Database &db, const Cell &diary, const Cell &date, const Cell &segments,
                      const Cell &complete, const Cell &symptoms, const Cell &energy, const Cell &comment)
{
    SQLite::Statement q(db, "INSERT INTO vaylo_diary_data (diaryNumber, dateRecorded, segments, dayComplete, "
                            "symptoms, energyDomains, comments) VALUES (?, ?, ?, ?, ?, ?, ?)");
    const Cell *cells[] = {&diary, &date, &segments, &complete, &symptoms, &energy, &comment};
    for (int i = 0; i < 7; ++i)
        bindCell(q, i + 1, *cells[i]);
    q.exec();
}

inline void insertSetting(SQLite::Database &db, const Cell &diary, const QString &name, const Cell &value)
{
    SQLite::Statement q(db, "INSERT INTO vaylo_settings (diaryNumber, option_name, option_value) VALUES (?, ?, ?)");
    bindCell(q, 1, diary);
    q.bind(2, name.toStdString());
    bindCell(q, 3, value);
    q.exec();
}

// Writes the hostile database and the current diary's settings store into `paths`.
inline bool writeHostileDiary(const Paths &paths)
{
    if (!QFile::copy(paths.templateDb, paths.databaseFile()))
        return false;
    QFile::setPermissions(paths.databaseFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    SettingsStore store(paths.settingsFile());
    store.setDateTime("start_date", currentStart());
    store.setInt("diaryNumber", kCurrent);
    store.setInt("currentDiaryDuration", 4);
    store.setStringList("saveSymptoms", symptomNames());
    store.setBool("saveEnergyDomain", true);
    store.setInt("sleepPerNight", 8);
    store.setInt("estimatedBaseline", 40);
    store.setStringList("additionalSymptoms", symptomNames().mid(2, 8));
    store.setBool("disclaimerShown", true);
    store.flush();

    SQLite::Database db(paths.databaseFile().toStdString(), SQLite::OPEN_READWRITE);
    SQLite::Transaction t(db);
    // Archived diaries, in number order: a sound one, one whose rows are no values, one with only a
    // start date that is no date, start dates in reversed text and NULL, the largest number a
    // diary can have, and a number that is text.
    insertSetting(db, 1LL, "startDate", QString("1/0/2024"));
    insertSetting(db, 1LL, "savedSymptoms", QString("Exhaustion,PENE,Joint Pain"));
    insertSetting(db, 1LL, "estimatedBaseline", QString("40"));
    insertSetting(db, 2LL, "startDate", QString("not a date"));
    insertSetting(db, 2LL, "savedSymptoms", QString(""));
    insertSetting(db, 2LL, "estimatedBaseline", QString("abc"));
    insertSetting(db, 4LL, "startDate", QString("31/13/2024"));
    insertSetting(db, 5LL, "startDate", QStringLiteral("\u202E2024/2/5 \U0001F4C5"));
    insertSetting(db, 5LL, "estimatedBaseline", QString("1e9"));
    insertSetting(db, 6LL, "startDate", {});
    insertSetting(db, (long long)INT_MAX, "startDate", QString("1/0/2023"));
    insertSetting(db, (long long)INT_MAX, "savedSymptoms", QString("Exhaustion,PENE,Nausea"));
    insertSetting(db, (long long)INT_MAX, "estimatedBaseline", QString("-10"));
    insertSetting(db, QString("three"), "startDate", QString("9/9/2024"));
    // The current diary: its start, its names, and two estimates of which the last is no number.
    insertSetting(db, (long long)kCurrent, "startDate", encodings::formatStartDate(currentStart().date()));
    insertSetting(db, (long long)kCurrent, "savedSymptoms", encodings::joinSymptoms(symptomNames()));
    insertSetting(db, (long long)kCurrent, "estimatedBaseline", QString("40"));
    insertSetting(db, (long long)kCurrent, "estimatedBaseline", QString("1e9"));

    const QString full = levels("low", 48);
    insertDay(db, 1LL, 1LL, levels("sleep", 16) + "," + levels("rest", 32), QString("yes"), QString("4,2,1"),
              QString("25,25,25,25"), QString("an ordinary day"));
    insertDay(db, 1LL, 2LL, levels("high", 50), QString("yes"), QString("99,x"), QString("200"), {});
    // A day beyond any diary's end: the last day there can be.
    insertDay(db, 1LL, (long long)INT_MAX, levels("low", 48), QString("yes"), QString("1,1,1"), {}, QString("far away"));
    insertDay(db, 2LL, 1LL, full, QString("yes"), {}, {}, sqlComment());
    insertDay(db, (long long)INT_MAX, 1LL, full, QString("yes"), QString("10,10,10"), {}, emojiRtlComment());

    for (const Day &d : currentDays()) {
        if (d.day == 10)
            continue;
        insertDay(db, (long long)kCurrent, (long long)d.day, d.segments, d.complete, d.symptoms, d.energy, d.comment);
        if (d.day == 6)   // a second record of the same day, after the first
            insertDay(db, (long long)kCurrent, 6LL, levels("high", 48), QString("yes"), QString("1,1,1"), {},
                      QString("second of two"));
    }
    // Records whose day number is no day: text, a fraction, NULL, zero, negative, far beyond the
    // diary, the largest 32-bit and 64-bit numbers and one beyond 32 bits. None is complete.
    const Cell badDays[] = {QString("seven"), 2.5, {}, 0LL, -1LL, 1000000LL, (long long)INT_MAX, (long long)LLONG_MAX,
                            4294967298LL};
    for (const Cell &date : badDays)
        insertDay(db, (long long)kCurrent, date, full, QString("no"), QString("1,1,1"), QString("10,10,10,10"),
                  QString("a day that is no day"));
    // Records of no diary the app can name.
    insertDay(db, QString("three"), 1LL, full, QString("yes"), {}, {}, QString("text diary"));
    insertDay(db, {}, 1LL, full, QString("yes"), {}, {}, QString("NULL diary"));
    t.commit();
    return true;
}

} // namespace vaylo::test::hostile
