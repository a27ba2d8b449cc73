// Backups of a long history (130 archived diaries of 28 days and a current one): making one, and
// whether the day flow waits for the daily backup, which is made on a worker thread beside it.
// The activity page's next arrow is timed alone and while backups are being copied.
//
// The files go into a fresh folder under VAYLO_BENCH_DIR when it is set, otherwise under the
// system's temporary folder.
#include "app/VayloDiary.h"
#include "bench/BenchSupport.h"
#include "screens/recording/DayFlowScreen.h"
#include "storage/Backups.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <thread>

using namespace vaylo;

namespace {

constexpr int kDiaries = 131;

class History {
public:
    History()
        : m_dir(qEnvironmentVariableIsEmpty("VAYLO_BENCH_DIR")
                    ? QDir::tempPath() + "/vaylo-bench-XXXXXX"
                    : qEnvironmentVariable("VAYLO_BENCH_DIR") + "/vaylo-bench-XXXXXX")
    {
        m_paths.storageDir = m_dir.path();
        bench::seedHistory(m_dir.path(), kDiaries);
        // Day 28 of the current diary.
        m_clock.set(QDateTime(QDate(2015, 1, 5).addDays(28 * (kDiaries - 1) + 27), QTime(11, 0)));
        m_app = std::make_unique<VayloDiary>(VayloDiary::Services{m_clock, m_launcher, m_photos, m_paths});
        registerScreens(*m_app);
        m_app->checkDefaultDB();
        m_app->backups().waitForDaily();
        flushDeletes();
    }

    VayloDiary &app() { return *m_app; }
    const Paths &paths() const { return m_paths; }
    QString file(const QString &name) const { return QDir(m_dir.path()).filePath(name); }
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private:
    QTemporaryDir m_dir;
    Paths m_paths;
    SettableClock m_clock;
    RecordingLauncher m_launcher;
    RecordingPhotoLibrary m_photos;
    std::unique_ptr<VayloDiary> m_app;
};

History &history()
{
    static History h;
    return h;
}

void makeOne(int n)
{
    const QString target = history().file(QStringLiteral("bench-%1.vaylobackup").arg(n));
    backups::make(history().paths().databaseFile(), nullptr, history().app().settings().serialized(),
                  BackupReason::Daily, QDateTime::currentDateTime(), target);
    QFile::remove(target);
}

// One whole backup of the history: the copy, its own table, the sync and the rename.
void BM_BackupOfTheHistory(benchmark::State &state)
{
    int n = 0;
    for (auto _ : state)
        makeOne(++n);
    state.counters["diaries"] = kDiaries;
}
BENCHMARK(BM_BackupOfTheHistory)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the user's thread pays when the home screen starts the day's backup: the worker's start.
void BM_DailyBackupOnTheUsersThread(benchmark::State &state)
{
    DiaryBackups::setDailyOnWorker(true);
    const QString folder = history().app().backups().folder();
    for (auto _ : state) {
        history().app().backups().maybeDailyBackup();
        state.PauseTiming();
        history().app().backups().waitForDaily();
        for (const QString &name : QDir(folder).entryList({"*-daily.vaylobackup"}))
            QFile::remove(QDir(folder).filePath(name));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DailyBackupOnTheUsersThread)->Unit(benchmark::kMillisecond)->UseRealTime();

// The activity page's next arrow of day 12 (its write and the symptoms page it opens); with
// range 1, while backups of the history are copied without a pause on another thread.
void BM_ActivityNextArrow(benchmark::State &state)
{
    std::atomic<bool> running{state.range(0) == 1};
    std::thread backer([&] {
        for (int n = 1000; running; ++n)
            makeOne(n);
    });
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = std::make_unique<DayFlowScreen>(history().app(), DayFlow::editing());
        screen->dayPressed(12);
        // A change each time, so that every arrow writes.
        screen->activity()->levelPressed(i++ % 2 ? "high" : "low");
        screen->activity()->circlePressed(40);
        state.ResumeTiming();
        screen->nextPressed01();
        state.PauseTiming();
        if (screen->currentPage() != DayFlowScreen::Page::Symptoms)
            state.SkipWithError("the arrow did not move on");
        screen.reset();
        History::flushDeletes();
        state.ResumeTiming();
    }
    running = false;
    backer.join();
    state.SetLabel(state.range(0) ? "while a backup is copied" : "alone");
}
BENCHMARK(BM_ActivityNextArrow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
