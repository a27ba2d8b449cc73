// Crash safety: the app, recording days through its recording and editing screens, saving the
// settings page, making backups and restoring them, is killed (SIGKILL) at random moments, again
// and again, over the same files. After each kill and the app's next start-up, the files hold the
// state before the write in flight or the one after it, never a mix: every write it acknowledged
// is there unless a later acknowledged restore replaced it, the database is sound, the settings
// store is whole and belongs with the database, and every backup is sound and a copy of one state
// the diary went through. The plan of the kills is seeded; where exactly each kill lands depends
// on timing.

#include "app/VayloDiary.h"
#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/PhotoLibrary.h"
#include "storage/Backups.h"
#include "storage/DiaryDatabase.h"
#include "storage/Encodings.h"
#include "storage/SettingsStore.h"
#include "tests/storage/DiaryFiles.h"
#include "tests/stress/CrashWrites.h"
#include "tests/stress/StoredRows.h"
#include "tests/stress/StressRuns.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <csignal>
#include <map>
#include <random>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

using namespace vaylo;
using namespace vaylo::test;
using namespace vaylo::test::crash;

namespace {

// What one run of the writer printed before it was killed.
struct WriterRun {
    bool ready = false;
    bool killed = false;
    std::vector<std::pair<int, Write>> started;   // in order
    int acknowledged = 0;                         // the writes 1..acknowledged returned
    std::map<int, QString> made;                  // the file an acknowledged backup or restore made
    std::map<int, QString> refused;               // why an acknowledged restore was refused
    QString failure;
};

WriterRun parse(const QByteArray &out)
{
    WriterRun run;
    const QList<QByteArray> lines = out.split('\n');
    // The last piece has no line break: a line cut short by the kill, or nothing.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines[i]);
        if (line == u"ready") {
            run.ready = true;
        } else if (auto ok = parseOkLine(line)) {
            run.acknowledged = ok->k;
            if (!ok->file.isEmpty())
                run.made[ok->k] = ok->file;
            if (!ok->refused.isEmpty())
                run.refused[ok->k] = ok->refused;
        } else if (line.startsWith(u"fail\t")) {
            run.failure = line;
        } else if (auto w = parseDoLine(line)) {
            run.started.push_back(*w);
        } else {
            run.failure = "unexpected line: " + line.left(80);
        }
    }
    return run;
}

// When to kill the writer: `delayUs` after it has announced its `afterWrite`-th write of the
// kind counted, or after it is ready when `afterWrite` is 0. With `atFileWrite`, the writer
// kills itself right before its atFileWrite-th write to a database file instead.
struct KillPlan {
    enum class Counting { Any, DayWrites, Flushes, BackupsAndRestores };
    int afterWrite = 0;
    Counting counting = Counting::Any;
    int delayUs = 0;
    int atFileWrite = 0;
};

bool counted(KillPlan::Counting counting, const QByteArray &doLine)
{
    const QList<QByteArray> f = doLine.split('\t');
    if (f.size() < 3)
        return false;
    const QByteArray &kind = f[2];
    switch (counting) {
    case KillPlan::Counting::Any: return true;
    case KillPlan::Counting::DayWrites:
        return kind == "segments" || kind == "symptoms" || kind == "energy" || kind == "comment";
    case KillPlan::Counting::Flushes: return kind == "settings";
    case KillPlan::Counting::BackupsAndRestores: return kind == "backup" || kind == "backupfile" || kind == "restore";
    }
    return false;
}

// Starts the writer on the diary's folder as its `run`-th run and kills it as planned.
WriterRun runAndKill(const QString &folder, std::uint32_t seed, int run, const KillPlan &plan)
{
    int out[2];
    if (::pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    const QByteArray dir = QFile::encodeName(folder);
    const std::string seedText = std::to_string(seed), runText = std::to_string(run),
                      atText = std::to_string(plan.atFileWrite);
    char *argv[] = {const_cast<char *>(VAYLO_CRASH_WRITER), const_cast<char *>(dir.constData()),
                    const_cast<char *>(seedText.c_str()), const_cast<char *>(runText.c_str()),
                    plan.atFileWrite ? const_cast<char *>(atText.c_str()) : nullptr, nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, VAYLO_CRASH_WRITER, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        ADD_FAILURE() << "cannot start " << VAYLO_CRASH_WRITER;
        return {};
    }

    using Clock = std::chrono::steady_clock;
    QByteArray printed;
    bool open = true;
    // Reads what the writer prints until `until`, until `stop` holds or until the writer ends,
    // so that it never waits on the pipe.
    const auto drain = [&](Clock::time_point until, const std::function<bool()> &stop) {
        while (open && !(stop && stop())) {
            const auto left = std::chrono::duration_cast<std::chrono::microseconds>(until - Clock::now()).count();
            if (left <= 0)
                return;
            pollfd p{out[0], POLLIN, 0};
            if (::poll(&p, 1, int(std::clamp<long long>(left / 1000, 1, 50))) <= 0)
                continue;
            char buf[65536];
            const ssize_t n = ::read(out[0], buf, sizeof buf);
            if (n <= 0)
                open = false;
            else
                printed.append(buf, n);
        }
    };
    const auto announced = [&] {
        if (plan.afterWrite == 0)
            return printed.contains("ready\n");
        int seen = 0;
        for (const QByteArray &line : printed.split('\n'))
            seen += line.startsWith("do\t") && counted(plan.counting, line);
        return seen >= plan.afterWrite;
    };
    if (plan.atFileWrite) {
        drain(Clock::now() + std::chrono::seconds(30), nullptr);
    } else {
        drain(Clock::now() + std::chrono::seconds(30), announced);
        drain(Clock::now() + std::chrono::microseconds(plan.delayUs), nullptr);
    }
    ::kill(pid, SIGKILL);
    drain(Clock::now() + std::chrono::seconds(30), nullptr);
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);

    WriterRun result = parse(printed);
    result.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return result;
}

// A day record of diary 1 as the test expects it.
struct Day {
    QString segments;
    QString complete;
    std::optional<QString> symptoms;
    std::optional<QString> energy;
    std::optional<QString> comment;
};
using Diary = std::map<int, Day>;

// What the diary's files hold as far as the test follows them: the day records, the two values
// the settings page saves into the store (the rest of the store never changes), and the
// "estimatedBaseline" row.
struct State {
    Diary diary;
    bool energy = kFirstEnergy;
    int baseline = kFirstBaseline;
    int row = kFirstBaseline;
};

void applyWrite(Diary &diary, const Write &w)
{
    switch (w.kind) {
    case Write::Kind::Segments: {
        Day &d = diary[w.day];
        d.segments = w.value;
        d.complete = w.complete;
        break;
    }
    case Write::Kind::Symptoms: diary.at(w.day).symptoms = w.value; break;
    case Write::Kind::Energy: diary.at(w.day).energy = w.value; break;
    case Write::Kind::Comment: diary.at(w.day).comment = commentText(w.salt, w.length); break;
    default: break;
    }
}

std::string shown(const std::optional<QString> &v)
{
    if (!v)
        return "NULL";
    if (v->size() <= 60)
        return v->toStdString();
    return v->left(20).toStdString() + "...(" + std::to_string(v->size()) + " chars, sha1 " +
           QCryptographicHash::hash(v->toUtf8(), QCryptographicHash::Sha1).toHex().left(16).toStdString() + ")";
}

std::vector<std::string> describe(const Diary &diary)
{
    std::vector<std::string> out;
    for (const auto &[day, d] : diary)
        out.push_back("day " + std::to_string(day) + ": " + shown(d.segments) + " " + d.complete.toStdString() +
                      " | " + shown(d.symptoms) + " | " + shown(d.energy) + " | " + shown(d.comment));
    return out;
}

std::string storeLine(bool energy, int baseline)
{
    return "store: energy domains " + std::string(energy ? "on" : "off") + ", estimated baseline " +
           std::to_string(baseline);
}

std::string rowLine(int row)
{
    return "estimatedBaseline row: " + std::to_string(row);
}

std::vector<std::string> describe(const State &s)
{
    std::vector<std::string> out = describe(s.diary);
    out.push_back(storeLine(s.energy, s.baseline));
    out.push_back(rowLine(s.row));
    return out;
}

// The day records, read the way the app reads them at its next start, and the
// "estimatedBaseline" row; a line for anything else that is not as seeded.
std::vector<std::string> diaryRows(DiaryDatabase &db)
{
    Diary diary;
    for (const DayRecord &r : db.dayRecordsByDay(kDiary))
        diary[r.dateRecorded] = {r.segments, r.dayComplete, r.symptoms, r.energyDomains, r.comments};
    std::vector<std::string> out = describe(diary);
    const int rows = db.raw().execAndGet("SELECT count(*) FROM vaylo_diary_data").getInt();
    if (rows != int(diary.size()))
        out.push_back(std::to_string(rows) + " rows for " + std::to_string(diary.size()) + " days");
    // The store's diary has its set-up rows: its start date and symptoms, once each.
    const std::vector<SettingRow> starts = db.startDateRows();
    if (starts.size() != 1 || starts[0].diaryNumber != kDiary ||
        starts[0].optionValue != encodings::formatStartDate(diaryStart().date()))
        out.push_back("the start date rows are not diary 1's");
    if (db.savedSymptoms(kDiary) != encodings::joinSymptoms(diarySymptoms()))
        out.push_back("the symptoms row is not diary 1's");
    const int settingRows = db.raw().execAndGet("SELECT count(*) FROM vaylo_settings").getInt();
    if (settingRows != 3)
        out.push_back(std::to_string(settingRows) + " settings rows");
    return out;
}

// The settings store's line, and whether it is whole: the seeded store with the two values the
// settings page saves, nothing else.
std::string storeOf(const SettingsStore &store)
{
    if (store.damaged())
        return "store: damaged";
    const std::optional<bool> energy = store.boolValue("saveEnergyDomain");
    const std::optional<int> baseline = store.intValue("estimatedBaseline");
    if (!energy || !baseline || !holdsSettings(store, *energy, *baseline))
        return "store: not whole";
    return storeLine(*energy, *baseline);
}

// The state of the diary's files, as the app finds them.
std::vector<std::string> filesNow(const QString &database, const QString &settings)
{
    std::vector<std::string> out;
    try {
        DiaryDatabase db(database);
        out = diaryRows(db);
        if (const std::string integrity = integrityOf(db.raw()); integrity != "ok")
            out.push_back("integrity_check: " + integrity);
        if (backups::pendingSettings(database, nullptr))
            out.push_back("a restore is still pending");
        out.push_back(storeOf(SettingsStore(settings)));
        const auto row = encodings::parseInteger(db.estimatedBaselineSetting(kDiary).value_or(""));
        out.push_back(rowLine(row.value_or(-1)));
    } catch (const StorageError &e) {
        out.push_back(std::string("the database does not open: ") + e.what());
    }
    return out;
}

// What a backup file holds, in the same lines: it is sound, says what it is, and its settings
// are a whole store.
std::vector<std::string> backupContent(const QString &file, const TempFolder &scratch)
{
    std::vector<std::string> out;
    try {
        {
            SQLite::Database raw(file.toStdString(), SQLite::OPEN_READONLY);
            if (const std::string integrity = integrityOf(raw); integrity != "ok")
                return {"integrity_check: " + integrity};
        }
        const BackupInfo info = backups::inspect(file);
        // Read through a copy, so that nothing the database class does on opening touches the backup.
        const QString copy = scratch.file("backup-copy.db"), store = scratch.file("backup-store.json");
        QFile::remove(copy);
        QFile::remove(store);
        if (!QFile::copy(file, copy) || !writeBytes(store, info.settings))
            return {"cannot read " + file.toStdString()};
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        DiaryDatabase db(copy);
        out = diaryRows(db);
        out.push_back(storeOf(SettingsStore(store)));
        const auto row = encodings::parseInteger(db.estimatedBaselineSetting(kDiary).value_or(""));
        out.push_back(rowLine(row.value_or(-1)));
    } catch (const StorageError &e) {
        out.push_back(std::string("the backup does not read: ") + e.what());
    } catch (const SQLite::Exception &e) {
        out.push_back(std::string("the backup does not open: ") + e.what());
    }
    return out;
}

// The app's start-up over the folder, as the next launch runs it: it completes a restore that a
// kill cut short after its rename and removes what one left before it.
void startUp(const QString &folder, const QDateTime &now)
{
    SettableClock clock(now);
    RecordingLauncher launcher;
    RecordingPhotoLibrary photos;
    Paths paths;
    paths.storageDir = folder;
    VayloDiary app(VayloDiary::Services{clock, launcher, photos, paths});
    EXPECT_FALSE(app.settings().damaged());
    registerScreens(app);
    app.checkDefaultDB();
    EXPECT_EQ(app.startupProblem(), QString());
    EXPECT_FALSE(app.popups().isOpen()) << app.popups().message().toStdString();
    app.backups().waitForDaily();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::optional<State> matching(const std::vector<State> &states, const std::vector<std::string> &content)
{
    for (const State &s : states)
        if (describe(s) == content)
            return s;
    return std::nullopt;
}

// Where a backup that holds no state of `states` took its day records and its settings from.
std::string mixOf(const std::vector<State> &states, const std::vector<std::string> &content)
{
    std::string rows = "its day records are those of no state", store = "its store that of no state",
                row = "its row that of no state";
    for (std::size_t i = 0; i < states.size(); ++i) {
        const std::vector<std::string> d = describe(states[i]);
        if (d.size() == content.size() && std::equal(d.begin(), d.end() - 2, content.begin()))
            rows = "its day records are those of state " + std::to_string(i);
        if (!content.empty() && content.size() >= 2 && d[d.size() - 2] == content[content.size() - 2])
            store = "its store that of state " + std::to_string(i);
        if (!content.empty() && d.back() == content.back())
            row = "its row that of state " + std::to_string(i);
    }
    return rows + ", " + store + ", " + row + " (of states 0 to " + std::to_string(states.size() - 1) + ")";
}

// How the files differ from each state they could have held, line by line.
std::string differences(const std::vector<State> &states, const std::vector<std::string> &now)
{
    std::string out;
    for (std::size_t i = 0; i < states.size(); ++i) {
        const std::vector<std::string> d = describe(states[i]);
        out += "against possible state " + std::to_string(i) + ":\n";
        for (const std::string &line : now)
            if (std::find(d.begin(), d.end(), line) == d.end())
                out += "  the files have " + line + "\n";
        for (const std::string &line : d)
            if (std::find(now.begin(), now.end(), line) == now.end())
                out += "  the state has " + line + "\n";
    }
    return out;
}

// The writes of a run, for a failure's message.
std::string lastWrites(const WriterRun &run)
{
    std::string out;
    for (const auto &[k, w] : run.started)
        out += doLine(k, w).toStdString();
    return out + "acknowledged: " + std::to_string(run.acknowledged);
}

bool isDayWrite(const Write &w)
{
    return w.kind == Write::Kind::Segments || w.kind == Write::Kind::Symptoms || w.kind == Write::Kind::Energy ||
           w.kind == Write::Kind::Comment;
}

} // namespace

TEST(CrashSafety, AKilledAppLosesNoAcknowledgedWriteAndLeavesSoundFiles)
{
    TempFolder folder, scratch;
    const QString database = copyTemplate(folder);
    ASSERT_FALSE(database.isEmpty());
    const QString settings = folder.file("brenlow.json");
    seedDiary(database, settings);

    // The state after the last kill, and what each backup holds (by its path in the folder),
    // known from the write that made it or read once from the file.
    State model;
    std::map<QString, State> backupsHold;
    QSet<QString> backupsRead;
    int writes = 0, inFlight = 0, inFlightStored = 0, restores = 0, backupsMade = 0, leftovers = 0, unpruned = 0;
    int inFlightRestores = 0, inFlightRestored = 0;
    std::map<std::string, int> refusedRestores;
    // 40 kills in the normal suite, 1000 in the slow one, in parts of their own (StressRuns.h).
    const int kills = stress::crashKills();
    std::mt19937 rng(stress::seedFor(20240305));
    for (int kill = 1; kill <= kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const std::uint32_t seed = rng();
        // Timed kills: at any moment of a run of a few writes, or within two milliseconds of the
        // start of some write, of a day write or of a settings save, or within 20 ms of the start
        // of a backup or a restore. Every other kill lands right before some write to a database
        // file (a backup's and a restore's too), inside a commit, where timing rarely hits.
        using Counting = KillPlan::Counting;
        KillPlan when;
        switch (kill % 16) {
        case 0: case 8: when = {0, Counting::Any, int(rng() % 25000)}; break;
        case 2: case 10: when = {1 + int(rng() % 8), Counting::Any, int(rng() % 2000)}; break;
        case 4: case 12: when = {1 + int(rng() % 4), Counting::DayWrites, int(rng() % 2000)}; break;
        case 6: when = {1 + int(rng() % 2), Counting::Flushes, int(rng() % 2000)}; break;
        case 14: when = {1 + int(rng() % 2), Counting::BackupsAndRestores, int(rng() % 20000)}; break;
        default: when.atFileWrite = 1 + int(rng() % 60); break;
        }
        const WriterRun run = runAndKill(folder.path(), seed, kill, when);
        ASSERT_TRUE(run.ready) << "the writer did not start: " << run.failure.toStdString();
        ASSERT_TRUE(run.failure.isEmpty()) << run.failure.toStdString() << "\n" << lastWrites(run);
        ASSERT_TRUE(run.killed) << "the writer ended by itself";
        ASSERT_GE(int(run.started.size()), run.acknowledged);

        // Whatever the kill left is sound before anything runs again: the store loads whole, and
        // the database passes integrity_check.
        {
            const SettingsStore store(settings);
            ASSERT_FALSE(store.damaged());
            ASSERT_NE(storeOf(store), "store: not whole");
            DiaryDatabase db(database);
            ASSERT_EQ(integrityOf(db.raw()), "ok");
        }
        startUp(folder.path(), writerClock(kill, seed).addSecs(29));

        // What a restored backup holds: known from the write that made it, or read from the file
        // (a daily backup), which must then be a copy of one of the states so far.
        std::vector<State> states{model};
        const auto holding = [&](const QString &file) -> std::optional<State> {
            if (const auto it = backupsHold.find(file); it != backupsHold.end())
                return it->second;
            if (QFile::exists(folder.file(file)))
                if (auto s = matching(states, backupContent(folder.file(file), scratch)))
                    return backupsHold[file] = *s;
            ADD_FAILURE() << "restored " << file.toStdString() << ", which holds no state the test knows";
            return std::nullopt;
        };

        // The states the run went through: after each acknowledged write, and the one in flight
        // may or may not have reached the files. A backup holds the state it was made in; an
        // acknowledged restore replaces the state with its backup's, so the writes before it
        // are then only what that backup held.
        std::optional<Write> pending;
        for (const auto &[k, w] : run.started) {
            if (k > run.acknowledged) {
                pending = w;
                break;
            }
            State next = states.back();
            const auto made = run.made.find(k);
            switch (w.kind) {
            case Write::Kind::Settings:
                next.energy = w.energy;
                next.baseline = next.row = w.baseline;
                break;
            case Write::Kind::Backup:
            case Write::Kind::BackupFile:
                ASSERT_NE(made, run.made.end()) << "backup " << k << " named no file";
                backupsHold[made->second] = states.back();
                ++backupsMade;
                break;
            case Write::Kind::Restore:
                if (made != run.made.end())
                    backupsHold[made->second] = states.back();
                if (const auto why = run.refused.find(k); why != run.refused.end()) {
                    ++refusedRestores[why->second.toStdString()];
                } else {
                    ASSERT_NE(made, run.made.end()) << "restore " << k << " made no backup of the state it replaced";
                    if (auto restored = holding(w.file))
                        next = *restored;
                    ++restores;
                }
                break;
            default: applyWrite(next.diary, w); break;
            }
            states.push_back(next);
        }
        ASSERT_FALSE(::testing::Test::HasFailure());
        writes += run.acknowledged;

        // The files hold the last acknowledged state or, with a write in flight, the state after
        // it; a settings save flushes the store first, then updates the row, so a save cut short
        // in between leaves the new store over the old row, never the other way round.
        // Each backup into the backups folder (a restore's too, and the one a settings save makes
        // of the saved set-up) prunes it once it is in place.
        const auto backsUp = [](const Write &w) {
            return w.kind == Write::Kind::Backup || w.kind == Write::Kind::Restore || w.kind == Write::Kind::Settings;
        };
        for (const auto &[k, w] : run.started)
            if (k <= run.acknowledged && backsUp(w))
                unpruned = 0;
        unpruned += pending && backsUp(*pending);

        std::vector<State> possible{states.back()};
        if (pending) {
            ++inFlight;
            State next = states.back();
            if (isDayWrite(*pending)) {
                applyWrite(next.diary, *pending);
                possible.push_back(next);
            } else if (pending->kind == Write::Kind::Settings) {
                next.energy = pending->energy;
                next.baseline = pending->baseline;
                possible.push_back(next);
                next.row = pending->baseline;
                possible.push_back(next);
            } else if (pending->kind == Write::Kind::Restore) {
                if (auto restored = holding(pending->file))
                    possible.push_back(*restored);
            }
        }
        const std::vector<std::string> now = filesNow(database, settings);
        const std::optional<State> found = matching(possible, now);
        if (!found) {
            EXPECT_EQ(now, describe(possible.back())) << "the files hold neither the state before the write in "
                                                         "flight nor the one after it\n"
                                                      << differences(possible, now) << lastWrites(run);
            break;
        }
        const bool tookPending = possible.size() > 1 && describe(*found) != describe(possible.front());
        inFlightStored += tookPending;
        if (pending && pending->kind == Write::Kind::Restore) {
            ++inFlightRestores;
            inFlightRestored += tookPending;
        }
        model = *found;
        states.insert(states.end(), possible.begin() + 1, possible.end());

        // Every backup is whole and sound, for the user only, and a copy of one state the diary
        // went through: one of the states of this run (a backup made by the write in flight, a
        // daily one) unless the test already knows what it holds.
        for (const char *sub : {"backups", "Documents"}) {
            const QDir dir(folder.file(sub));
            int complete = 0;
            for (const QFileInfo &f : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
                const QString file = QString::fromLatin1(sub) + u'/' + f.fileName();
                // (An empty file a kill left before its permissions were set holds nothing.)
                if (f.size() > 0)
                    EXPECT_EQ(f.permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                  QFile::WriteUser),
                              QFile::Permissions()) << file.toStdString();
                if (!f.fileName().endsWith(u".vaylobackup")) {
                    // A backup cut short: a temporary file the app never lists.
                    leftovers += !backupsRead.contains(file);
                    backupsRead.insert(file);
                    continue;
                }
                ++complete;
                if (backupsRead.contains(file)) {
                    SQLite::Database raw(f.filePath().toStdString(), SQLite::OPEN_READONLY);
                    EXPECT_EQ(integrityOf(raw), "ok") << file.toStdString();
                    continue;
                }
                backupsRead.insert(file);
                // A daily backup, made on a worker beside the writes, may have been cut short
                // between its rename and its pruning too.
                unpruned += f.fileName().endsWith(u"-daily.vaylobackup");
                const std::vector<std::string> content = backupContent(f.filePath(), scratch);
                if (const auto it = backupsHold.find(file); it != backupsHold.end()) {
                    EXPECT_EQ(content, describe(it->second)) << file.toStdString();
                } else if (auto s = matching(states, content)) {
                    backupsHold[file] = *s;
                } else {
                    ADD_FAILURE() << file.toStdString() << " holds no state the diary went through: "
                                  << mixOf(states, content);
                    EXPECT_EQ(content, describe(states.back()));
                }
            }
            // The backups folder is kept bounded: 14 daily or manual ones, 10 made before a change,
            // 5 after a set-up change, and those made since a kill cut the last backup short
            // between its rename and its pruning.
            if (QLatin1String(sub) == u"backups")
                EXPECT_LE(complete, 29 + unpruned) << dir.entryList({"*.vaylobackup"}, QDir::Files).join(u'\n').toStdString();
        }
        if (::testing::Test::HasFailure())
            break;
    }

    // No store was moved aside as damaged. A kill inside a flush leaves the flush's unfinished
    // temporary file behind; like the store, it is for the user only.
    int flushLeftovers = 0;
    for (const QFileInfo &f : QDir(folder.path()).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        const QString name = f.fileName();
        // A rollback journal that is not hot (a crash before its header was written) stays until
        // the next write; SQLite ignores it.
        if (name == u"brenlow.json" || name == u"vaylodiary.db" || name == u"vaylodiary.db-journal")
            continue;
        // The journal of a restore's copy that a kill cut short; start-up removes the copy only.
        if (name == u"vaylodiary.db.restoring-journal") {
            ++leftovers;
            continue;
        }
        if (name.startsWith(u"brenlow.json.") && name.size() == int(qstrlen("brenlow.json.XXXXXX")) &&
            !name.contains(u"damaged")) {
            ++flushLeftovers;
            EXPECT_EQ(f.permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
                      QFile::Permissions()) << name.toStdString();
            continue;
        }
        ADD_FAILURE() << "unexpected file " << name.toStdString();
    }
    std::string refusals;
    for (const auto &[why, n] : refusedRestores)
        refusals += ", " + std::to_string(n) + " " + why;
    std::printf("%d kills: %d acknowledged writes (%d backups, %d restores; restores refused%s); %d kills inside a "
                "write, %d of those writes stored, %d inside a restore, %d of those restored; %d unfinished flush "
                "files and %d unfinished backups left\n",
                kills, writes, backupsMade, restores, refusals.empty() ? ": none" : refusals.c_str(), inFlight,
                inFlightStored, inFlightRestores, inFlightRestored, flushLeftovers, leftovers);
}
