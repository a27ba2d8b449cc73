// The crash writer: makes the diary's own writes, one after the other, until it is killed.
// Usage: crash_writer <database> <settings store> <seed> [<n>]
// With <n>, the writer kills itself right before the n-th write to a database file (through the
// fault VFS): a crash at an exact point inside a commit.
// It records diary 1 the way the recording flow does (the activity page looks the day up and
// inserts or updates it; symptoms, energy split and comment update the record) and flushes the
// settings store in between. Before each write it prints what it is about to do, after the
// write has returned it prints the acknowledgement (see CrashWrites.h).

#include "storage/DiaryDatabase.h"
#include "storage/Encodings.h"
#include "storage/SettingsStore.h"
#include "tests/stress/CrashWrites.h"
#include "tests/support/FaultVfs.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>

#include <sys/prctl.h>
#include <unistd.h>

using namespace vaylo;
using namespace vaylo::test::crash;

namespace {

void print(const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0)
            std::_Exit(3);   // nobody is listening any more
        done += n;
    }
}

Write nextWrite(std::mt19937 &rng, DiaryDatabase &db, int &settingsNumber)
{
    const auto pick = [&](int below) { return int(rng() % unsigned(below)); };
    Write w;
    if (pick(5) == 0) {
        w.kind = Write::Kind::Settings;
        w.number = ++settingsNumber;
        return w;
    }
    w.day = 1 + pick(28);
    const bool recorded = db.daySegments(1, w.day).has_value();
    const int choice = recorded ? pick(4) : 0;   // a day's first write is its activity page
    if (choice == 0) {
        DaySegments day = emptyDay();
        const int recordedUpTo = pick(3) == 0 ? pick(kSegmentsPerDay) : kSegmentsPerDay;
        for (int i = 0; i < recordedUpTo; ++i)
            day[i] = Level(1 + pick(5));
        w.kind = Write::Kind::Segments;
        w.value = encodings::formatSegments(day);
        w.complete = encodings::dayCompleteText(day);
    } else if (choice == 1) {
        std::vector<int> scores(3 + pick(14));
        for (int &s : scores)
            s = pick(11);
        w.kind = Write::Kind::Symptoms;
        w.value = encodings::formatScores(scores);
    } else if (choice == 2) {
        std::array<int, 4> split{};
        int left = 10;
        for (int &s : split) {
            s = pick(left + 1);
            left -= s;
            s *= 10;
        }
        w.kind = Write::Kind::Energy;
        w.value = encodings::formatEnergySplit(split);
    } else {
        w.kind = Write::Kind::Comment;
        w.salt = quint32(rng());
        w.length = pick(8) == 0 ? 10000 + pick(30000) : 1 + pick(2000);
    }
    return w;
}

void run(DiaryDatabase &db, SettingsStore &store, const Write &w)
{
    switch (w.kind) {
    case Write::Kind::Segments:
        if (db.daySegments(1, w.day))
            db.updateDaySegments(1, w.day, w.value, w.complete);
        else
            db.insertDay(1, w.day, w.value, w.complete);
        break;
    case Write::Kind::Symptoms: db.updateDaySymptoms(1, w.day, w.value); break;
    case Write::Kind::Energy: db.updateDayEnergyDomains(1, w.day, w.value); break;
    case Write::Kind::Comment: db.updateDayComment(1, w.day, commentText(w.salt, w.length)); break;
    case Write::Kind::Settings:
        fillSettings(store, w.number);
        store.flush();
        break;
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: crash_writer <database> <settings store> <seed> [<n>]\n");
        return 1;
    }
    // Never outlive the test that started us.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);

    try {
        const int crashAtWrite = argc == 5 ? std::atoi(argv[4]) : 0;
        vaylo::test::FaultVfs vfs;
        DiaryDatabase db(QString::fromLocal8Bit(argv[1]),
                         DiaryDatabase::Options{0, crashAtWrite ? vaylo::test::FaultVfs::name() : nullptr});
        if (crashAtWrite)
            vfs.arm({vaylo::test::FaultVfs::Operation::Write, crashAtWrite, SQLITE_IOERR_WRITE, false, true});
        SettingsStore store(QString::fromLocal8Bit(argv[2]));
        if (store.damaged()) {
            print(QStringLiteral("fail\t0\tthe settings store was damaged\n"));
            return 2;
        }
        int settingsNumber = store.intValue("flushNumber").value_or(0);
        std::mt19937 rng(std::uint32_t(std::strtoul(argv[3], nullptr, 10)));
        print(QStringLiteral("ready\n"));
        for (int k = 1; k <= 1000000; ++k) {
            const Write w = nextWrite(rng, db, settingsNumber);
            print(doLine(k, w));
            run(db, store, w);
            print(okLine(k));
        }
    } catch (const StorageError &e) {
        print(QStringLiteral("fail\t%1\n").arg(QString::fromUtf8(e.what())));
        return 2;
    }
    return 0;
}
