#pragma once

// The writes the crash writer makes, shared by the writer and the test that kills it.
//
// The writer uses the app itself: a VayloDiary over the folder, driven through the recording
// and editing screens and the settings page. It prints one line before each write the app is
// about to make ("do"), with what the page will store, and one after the press that writes
// has returned and the app has moved on ("ok"):
//   do <k> segments <day> <segments> <complete>   (the activity page's next arrow)
//   do <k> symptoms <day> <scores>                (the symptoms page's next arrow)
//   do <k> energy <day> <split>                   (the energy domains page's next arrow)
//   do <k> comment <day> <salt> <length>          (the comment box's SAVE; commentText(salt, length))
//   do <k> settings <energy> <baseline>           (the settings page's Save: 1 or 0, percent)
//   do <k> backup                                 ("Back up now")
//   do <k> backupfile                             ("Save backup file")
//   do <k> restore <file>                         (restoring a backup of the backups or documents folder)
//   ok <k> [<file or -> [refused <why>]]
// A backup's "ok" names the file it made, a restore's the backup it made of the state it replaced;
// a restore the app refused for a known reason (see the writer) says so and leaves the diary as it was.
// Files are named by their path inside the diary's folder ("backups/...", "Documents/...").
// Fields are separated by tabs. Every line is shorter than a pipe's atomic write.

#include "storage/DiaryDatabase.h"
#include "storage/Encodings.h"
#include "storage/SettingsStore.h"

#include <QDate>
#include <QDateTime>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

namespace vaylo::test::crash {

// The diary the writer records: diary 1, four weeks, set up on 5 March 2024 at 14:30, with ten
// symptoms (so the symptoms page has a second group). The writer's clock stands on day kToday.
inline constexpr int kDiary = 1;
inline constexpr int kToday = 20;
inline QDateTime diaryStart()
{
    return QDateTime(QDate(2024, 3, 5), QTime(14, 30));
}
inline QDateTime writerNow()
{
    return diaryStart().addDays(kToday - 1).addSecs(3600);
}
// The writer's clock as a run starts: half a minute later for each run, and some milliseconds
// from the seed, so that no two runs make a backup at the same time.
inline QDateTime writerClock(int run, std::uint32_t seed)
{
    return writerNow().addSecs(30 * qint64(run)).addMSecs(seed % 1000);
}
inline QStringList diarySymptoms()
{
    return {"Exhaustion", "PENE", "Muscle Pain", "Joint Pain", "Sleep Problems", "Cognitive Problems",
            QStringLiteral("Naus\u00E9e"), "Headache", "Dizziness", QStringLiteral("\u05DB\u05D0\u05D1")};
}
inline constexpr bool kFirstEnergy = true;
inline constexpr int kFirstBaseline = 40;

struct Write {
    enum class Kind { Segments, Symptoms, Energy, Comment, Settings, Backup, BackupFile, Restore };
    Kind kind = Kind::Segments;
    int day = 0;
    QString value;        // segments, scores or split
    QString complete;     // segments: "yes" or "no"
    quint32 salt = 0;     // comment
    int length = 0;       // comment
    bool energy = false;  // settings
    int baseline = 0;     // settings
    QString file;         // restore: the backup restored
};

inline const char *kindName(Write::Kind kind)
{
    switch (kind) {
    case Write::Kind::Segments: return "segments";
    case Write::Kind::Symptoms: return "symptoms";
    case Write::Kind::Energy: return "energy";
    case Write::Kind::Comment: return "comment";
    case Write::Kind::Settings: return "settings";
    case Write::Kind::Backup: return "backup";
    case Write::Kind::BackupFile: return "backupfile";
    case Write::Kind::Restore: return "restore";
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

// Everything the settings store holds while the settings page has saved `energy` and `baseline`:
// the whole set-up of the diary, and a long list under a key the app does not know but keeps,
// so that every flush rewrites a file of some 40 KB and a torn file or a mix of two flushes shows.
inline void fillSettings(SettingsStore &store, bool energy, int baseline)
{
    store.clear();
    store.setDateTime("start_date", diaryStart());
    store.setInt("diaryNumber", kDiary);
    store.setInt("currentDiaryDuration", 4);
    store.setStringList("saveSymptoms", diarySymptoms());
    store.setBool("saveEnergyDomain", energy);
    store.setInt("sleepPerNight", 8);
    store.setInt("estimatedBaseline", baseline);
    store.setStringList("additionalSymptoms", {"Headache", "Dizziness", QStringLiteral("\u05DB\u05D0\u05D1")});
    store.setBool("disclaimerShown", true);
    QStringList padding;
    for (int i = 0; i < 800; ++i)
        padding << QStringLiteral("padding line %1 of the crash test's store").arg(i);
    store.setStringList("crashTestPadding", padding);
}

inline bool holdsSettings(const SettingsStore &store, bool energy, int baseline)
{
    SettingsStore expected{QString()};
    fillSettings(expected, energy, baseline);
    return store.values() == expected.values();
}

// The files of the diary as a finished set-up leaves them: the store and the three settings rows.
inline void seedDiary(const QString &database, const QString &settings)
{
    SettingsStore store(settings);
    fillSettings(store, kFirstEnergy, kFirstBaseline);
    store.flush();
    DiaryDatabase db(database);
    db.insertDiarySettings(kDiary, encodings::formatStartDate(diaryStart().date()),
                           encodings::joinSymptoms(diarySymptoms()), QString::number(kFirstBaseline));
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
    case Write::Kind::Settings: f << QString::number(int(w.energy)) << QString::number(w.baseline); break;
    case Write::Kind::Backup:
    case Write::Kind::BackupFile: break;
    case Write::Kind::Restore: f << w.file; break;
    }
    return f.join(u'\t') + u'\n';
}

inline QString okLine(int k, const QString &file = {}, const QString &refused = {})
{
    QString line = QStringLiteral("ok\t%1").arg(k);
    if (!file.isEmpty() || !refused.isEmpty())
        line += u'\t' + (file.isEmpty() ? QStringLiteral("-") : file);
    if (!refused.isEmpty())
        line += QStringLiteral("\trefused\t") + refused;
    return line + u'\n';
}

struct Acknowledgement {
    int k = 0;
    QString file;
    QString refused;   // why a restore was refused, or empty
};

// What an "ok" line says; nullopt for any other line.
inline std::optional<Acknowledgement> parseOkLine(const QString &line)
{
    const QStringList f = line.split(u'\t');
    if ((f.size() != 2 && f.size() != 3 && f.size() != 5) || f[0] != u"ok" || (f.size() == 5 && f[3] != u"refused"))
        return std::nullopt;
    bool ok = false;
    Acknowledgement a;
    a.k = f[1].toInt(&ok);
    if (!ok)
        return std::nullopt;
    if (f.size() >= 3 && f[2] != u"-")
        a.file = f[2];
    if (f.size() == 5)
        a.refused = f[4];
    return a;
}

// The write a "do" line announces, with its number; nullopt for any other line.
inline std::optional<std::pair<int, Write>> parseDoLine(const QString &line)
{
    const QStringList f = line.split(u'\t');
    if (f.size() < 3 || f[0] != u"do")
        return std::nullopt;
    Write w;
    const int k = f[1].toInt();
    const QString kind = f[2];
    if ((kind == u"backup" || kind == u"backupfile") && f.size() == 3) {
        w.kind = kind == u"backup" ? Write::Kind::Backup : Write::Kind::BackupFile;
        return std::pair{k, w};
    }
    if (kind == u"restore" && f.size() == 4) {
        w.kind = Write::Kind::Restore;
        w.file = f[3];
        return std::pair{k, w};
    }
    if (f.size() < 4)
        return std::nullopt;
    if (kind == u"settings" && f.size() == 5) {
        w.kind = Write::Kind::Settings;
        w.energy = f[3] == u"1";
        w.baseline = f[4].toInt();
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
