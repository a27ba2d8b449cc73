#pragma once

// The writes the crash writer makes, shared by the writer and the test that kills it.
//
// The writer prints one line before each write ("do") and one after the write has returned ("ok"):
//   do <k> segments <day> <segments> <complete>
//   do <k> symptoms <day> <scores>
//   do <k> energy <day> <split>
//   do <k> comment <day> <salt> <length>     (the text is commentText(salt, length))
//   do <k> settings <number>                 (the store holds settingsContent(number))
//   ok <k>
// Fields are separated by tabs. Every line is shorter than a pipe's atomic write.

#include "storage/SettingsStore.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <optional>

namespace vaylo::test::crash {

struct Write {
    enum class Kind { Segments, Symptoms, Energy, Comment, Settings };
    Kind kind = Kind::Segments;
    int day = 0;
    QString value;        // segments, scores or split
    QString complete;     // segments: "yes" or "no"
    quint32 salt = 0;     // comment
    int length = 0;       // comment
    int number = 0;       // settings
};

inline const char *kindName(Write::Kind kind)
{
    switch (kind) {
    case Write::Kind::Segments: return "segments";
    case Write::Kind::Symptoms: return "symptoms";
    case Write::Kind::Energy: return "energy";
    case Write::Kind::Comment: return "comment";
    case Write::Kind::Settings: return "settings";
    }
    return "?";
}

// A comment of `length` characters (UTF-16 units) from a mix of words, accents, emoji and
// right-to-left text; never a tab or a line break.
inline QString commentText(quint32 salt, int length)
{
    static const QStringList pieces = {
        QStringLiteral("tired "), QStringLiteral("walked to the shop, "), QStringLiteral("caf\u00E9 "),
        QStringLiteral("\U0001F62B "), QStringLiteral("\u05D4\u05D9\u05D5\u05DD "), QStringLiteral("'; -- "),
        QStringLiteral("\u200F\u0627\u0644\u062A\u0639\u0628 "), QStringLiteral("rested after lunch. "),
    };
    QRandomGenerator gen(salt);
    QString text;
    text.reserve(length + 32);
    while (text.size() < length)
        text += pieces[gen.bounded(int(pieces.size()))];
    text.truncate(length);
    if (text.size() && text.back().isHighSurrogate())
        text.back() = u'.';
    return text;
}

// Everything the settings store holds after flush number `number`: each key depends on the
// number, and the list is long, so a store that mixes two flushes, or a torn file, shows.
inline void fillSettings(SettingsStore &store, int number)
{
    store.clear();
    store.setInt("flushNumber", number);
    store.setInt("diaryNumber", 1 + number);
    store.setBool("disclaimerShown", number % 2 == 0);
    store.setDateTime("start_date", QDateTime::fromMSecsSinceEpoch(1709650215123LL + number * 86400001LL));
    store.setInt("currentDiaryDuration", 2 + number % 3);
    store.setStringList("saveSymptoms", {"Exhaustion", "PENE", QStringLiteral("Symptom %1").arg(number)});
    store.setBool("saveEnergyDomain", number % 3 == 0);
    store.setInt("sleepPerNight", 1 + number % 24);
    store.setInt("estimatedBaseline", (number % 11) * 10);
    QStringList own;
    for (int i = 0; i < 800; ++i)
        own << QStringLiteral("own symptom %1 of flush %2").arg(i).arg(number);
    store.setStringList("additionalSymptoms", own);
}

inline bool holdsSettings(const SettingsStore &store, int number)
{
    SettingsStore expected{QString()};
    fillSettings(expected, number);
    return store.values() == expected.values();
}

inline QString doLine(int k, const Write &w)
{
    QStringList f = {QStringLiteral("do"), QString::number(k), QString::fromLatin1(kindName(w.kind))};
    switch (w.kind) {
    case Write::Kind::Segments: f << QString::number(w.day) << w.value << w.complete; break;
    case Write::Kind::Symptoms:
    case Write::Kind::Energy: f << QString::number(w.day) << w.value; break;
    case Write::Kind::Comment:
        f << QString::number(w.day) << QString::number(w.salt) << QString::number(w.length);
        break;
    case Write::Kind::Settings: f << QString::number(w.number); break;
    }
    return f.join(u'\t') + u'\n';
}

inline QString okLine(int k)
{
    return QStringLiteral("ok\t%1\n").arg(k);
}

// The write a "do" line announces, with its number; nullopt for any other line.
inline std::optional<std::pair<int, Write>> parseDoLine(const QString &line)
{
    const QStringList f = line.split(u'\t');
    if (f.size() < 4 || f[0] != u"do")
        return std::nullopt;
    Write w;
    const int k = f[1].toInt();
    const QString kind = f[2];
    if (kind == u"settings") {
        w.kind = Write::Kind::Settings;
        w.number = f[3].toInt();
        return std::pair{k, w};
    }
    w.day = f[3].toInt();
    if (kind == u"segments" && f.size() == 6) {
        w.kind = Write::Kind::Segments;
        w.value = f[4];
        w.complete = f[5];
    } else if ((kind == u"symptoms" || kind == u"energy") && f.size() == 5) {
        w.kind = kind == u"symptoms" ? Write::Kind::Symptoms : Write::Kind::Energy;
        w.value = f[4];
    } else if (kind == u"comment" && f.size() == 6) {
        w.kind = Write::Kind::Comment;
        w.salt = f[4].toUInt();
        w.length = f[5].toInt();
    } else {
        return std::nullopt;
    }
    return std::pair{k, w};
}

} // namespace vaylo::test::crash
