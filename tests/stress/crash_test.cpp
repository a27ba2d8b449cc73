// Crash safety: the app, recording days through its recording and editing screens and saving
// the settings page, is killed (SIGKILL) at random moments, again and again, over the same files.
// After each kill every write it acknowledged is there, the database is sound, and the settings
// store holds its old or its new content, whole. The plan of the kills is seeded; where exactly
// each kill lands depends on timing.

#include "storage/DiaryDatabase.h"
#include "storage/Encodings.h"
#include "storage/SettingsStore.h"
#include "tests/storage/DiaryFiles.h"
#include "tests/stress/CrashWrites.h"
#include "tests/stress/StoredRows.h"
#include "tests/stress/StressRuns.h"

#include <QCryptographicHash>
#include <QDir>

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
    QString failure;
};

WriterRun parse(const QByteArray &out)
{
    WriterRun run;
    const QList<QByteArray> lines = out.split('\n');
    // The last piece has no line break: a line cut short by the kill, or nothing.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines[i]);
        if (line == u"ready")
            run.ready = true;
        else if (line.startsWith(u"ok\t"))
            run.acknowledged = line.mid(3).toInt();
        else if (line.startsWith(u"fail\t"))
            run.failure = line;
        else if (auto w = parseDoLine(line))
            run.started.push_back(*w);
        else
            run.failure = "unexpected line: " + line.left(80);
    }
    return run;
}

// When to kill the writer: `delayUs` after it has announced its `afterWrite`-th write of the
// kind counted, or after it is ready when `afterWrite` is 0. With `atFileWrite`, the writer
// kills itself right before its atFileWrite-th write to a database file instead.
struct KillPlan {
    enum class Counting { Any, DatabaseWrites, Flushes };
    int afterWrite = 0;
    Counting counting = Counting::Any;
    int delayUs = 0;
    int atFileWrite = 0;
};

// Starts the writer on the diary's folder and kills it as planned.
WriterRun runAndKill(const QString &folder, std::uint32_t seed, const KillPlan &plan)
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
    const std::string seedText = std::to_string(seed), atText = std::to_string(plan.atFileWrite);
    char *argv[] = {const_cast<char *>(VAYLO_CRASH_WRITER), const_cast<char *>(dir.constData()),
                    const_cast<char *>(seedText.c_str()),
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
        for (const QByteArray &line : printed.split('\n')) {
            const bool flush = line.contains("\tsettings\t");
            seen += line.startsWith("do\t") && (plan.counting == KillPlan::Counting::Any ||
                                                (plan.counting == KillPlan::Counting::Flushes) == flush);
        }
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

    WriterRun run = parse(printed);
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return run;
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
    case Write::Kind::Settings: break;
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

// The day records on disk, read the way the app reads them at its next start.
std::vector<std::string> storedDiary(DiaryDatabase &db)
{
    Diary diary;
    for (const DayRecord &r : db.dayRecordsByDay(kDiary))
        diary[r.dateRecorded] = {r.segments, r.dayComplete, r.symptoms, r.energyDomains, r.comments};
    std::vector<std::string> out = describe(diary);
    const int rows = db.raw().execAndGet("SELECT count(*) FROM vaylo_diary_data").getInt();
    if (rows != int(diary.size()))
        out.push_back(std::to_string(rows) + " rows for " + std::to_string(diary.size()) + " days");
    return out;
}

} // namespace

TEST(CrashSafety, AKilledAppLosesNoAcknowledgedWriteAndLeavesSoundFiles)
{
    TempFolder folder;
    const QString database = copyTemplate(folder);
    ASSERT_FALSE(database.isEmpty());
    const QString settings = folder.file("brenlow.json");
    seedDiary(database, settings);

    Diary diary;
    // What the settings page saved last: the store's two values, and the "estimatedBaseline" row.
    bool energy = kFirstEnergy;
    int baseline = kFirstBaseline;
    int rowBaseline = kFirstBaseline;
    int writes = 0, inFlight = 0, inFlightFlushes = 0, inFlightStored = 0;
    // 40 kills in the normal suite, 1000 in the slow one, in parts of their own (StressRuns.h).
    const int kills = stress::crashKills();
    std::mt19937 rng(stress::seedFor(20240305));
    for (int kill = 1; kill <= kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const std::uint32_t seed = rng();
        // Timed kills: at any moment of a run of a few writes, or within two milliseconds of the
        // start of some write, of a database write or of a settings save. Every other kill lands
        // right before some write to a database file, inside a commit, where timing rarely hits.
        using Counting = KillPlan::Counting;
        KillPlan when;
        switch (kill % 8) {
        case 0: when = {0, Counting::Any, int(rng() % 25000)}; break;
        case 2: when = {1 + int(rng() % 8), Counting::Any, int(rng() % 2000)}; break;
        case 4: when = {1 + int(rng() % 4), Counting::DatabaseWrites, int(rng() % 2000)}; break;
        case 6: when = {1 + int(rng() % 2), Counting::Flushes, int(rng() % 2000)}; break;
        default: when.atFileWrite = 1 + int(rng() % 60); break;
        }
        const WriterRun run = runAndKill(folder.path(), seed, when);
        ASSERT_TRUE(run.ready) << "the writer did not start: " << run.failure.toStdString();
        ASSERT_TRUE(run.failure.isEmpty()) << run.failure.toStdString();
        ASSERT_TRUE(run.killed) << "the writer ended by itself";
        ASSERT_GE(int(run.started.size()), run.acknowledged);

        // Every acknowledged write is part of what must be there; the one in flight may or may not be.
        std::optional<Write> pending;
        for (const auto &[k, w] : run.started) {
            if (k <= run.acknowledged) {
                applyWrite(diary, w);
                if (w.kind == Write::Kind::Settings) {
                    energy = w.energy;
                    baseline = rowBaseline = w.baseline;
                }
            } else {
                pending = w;
            }
        }
        writes += run.acknowledged;
        const bool pendingSave = pending && pending->kind == Write::Kind::Settings;
        inFlight += pending.has_value();
        inFlightFlushes += pendingSave;

        // The settings store: the last acknowledged save or the one in flight, each whole.
        bool storeTookPending = false;
        {
            SettingsStore store(settings);
            ASSERT_FALSE(store.damaged());
            const bool storedEnergy = store.boolValue("saveEnergyDomain").value_or(!energy);
            const int storedBaseline = store.intValue("estimatedBaseline").value_or(-1);
            if (pendingSave && storedEnergy == pending->energy && storedBaseline == pending->baseline) {
                storeTookPending = true;
                energy = storedEnergy;
                baseline = storedBaseline;
            }
            EXPECT_EQ(storedEnergy, energy);
            EXPECT_EQ(storedBaseline, baseline);
            EXPECT_TRUE(holdsSettings(store, storedEnergy, storedBaseline)) << "the store is not whole";
        }

        // The database, opened the way the app opens it at its next start.
        try {
            DiaryDatabase db(database);
            EXPECT_EQ(integrityOf(db.raw()), "ok");
            const auto stored = storedDiary(db);
            bool pendingStored = false;
            if (pending && !pendingSave) {
                Diary withPending = diary;
                applyWrite(withPending, *pending);
                pendingStored = stored == describe(withPending) && stored != describe(diary);
                if (pendingStored)
                    diary = withPending;
            }
            EXPECT_EQ(stored, describe(diary));

            // The settings page flushes the store first, then updates the row: a save cut short
            // in between leaves the new store over the old row, never the other way round.
            const int row = encodings::parseInteger(db.estimatedBaselineSetting(kDiary).value_or("")).value_or(-1);
            if (pendingSave && row == pending->baseline && row != rowBaseline) {
                EXPECT_TRUE(storeTookPending) << "the row was updated before the store was flushed";
                rowBaseline = row;
            }
            EXPECT_EQ(row, rowBaseline);
            EXPECT_EQ(db.raw().execAndGet("SELECT count(*) FROM vaylo_settings").getInt(), 3);
            inFlightStored += pendingStored || storeTookPending;
        } catch (const StorageError &e) {
            FAIL() << "the database does not open: " << e.what();
        }
        if (::testing::Test::HasFatalFailure() || ::testing::Test::HasFailure())
            break;
    }

    // No store was moved aside as damaged. A kill inside a flush leaves the flush's unfinished
    // temporary file behind; like the store, it is for the user only.
    int leftovers = 0;
    for (const QFileInfo &f : QDir(folder.path()).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        const QString name = f.fileName();
        // A rollback journal that is not hot (a crash before its header was written) stays until
        // the next write; SQLite ignores it.
        if (name == u"brenlow.json" || name == u"vaylodiary.db" || name == u"vaylodiary.db-journal")
            continue;
        if (name.startsWith(u"brenlow.json.") && name.size() == int(qstrlen("brenlow.json.XXXXXX")) &&
            !name.contains(u"damaged")) {
            ++leftovers;
            EXPECT_EQ(f.permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
                      QFile::Permissions()) << name.toStdString();
            continue;
        }
        ADD_FAILURE() << "unexpected file " << name.toStdString();
    }
    std::printf("%d kills: %d acknowledged writes; %d kills inside a write (%d of them settings saves), "
                "%d of those writes stored; %d unfinished flush files left\n",
                kills, writes, inFlight, inFlightFlushes, inFlightStored, leftovers);
}
