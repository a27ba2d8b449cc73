// What a day's recording costs on the user's thread: opening a day's activity page (the read of its
// segments and the page's 48 levels) and writing its day record, with SQLite's default full
// synchronous writes on a real file. Goal: each well inside one 60 Hz frame (16.7 ms).
//
// The files go into a fresh folder under VAYLO_BENCH_DIR when it is set (put it on the storage
// you want to measure), otherwise under the system's temporary folder.
#include "app/VayloDiary.h"
#include "screens/recording/DayFlowScreen.h"
#include "storage/DiaryDatabase.h"
#include "bench/BenchSupport.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace vaylo;

namespace {

constexpr int kDiary = 1;
constexpr int kWeeks = 4;
constexpr int kToday = 27;

QString segmentsText(const char *level)
{
    QStringList l;
    for (int i = 0; i < 48; ++i)
        l << QString::fromLatin1(i < 16 ? "sleep" : level);
    return l.join(u',');
}

// A four-week diary on day 27 with 26 recorded days, on real files, and the app object over it.
class Diary {
public:
    Diary()
        : m_dir(qEnvironmentVariableIsEmpty("VAYLO_BENCH_DIR")
                    ? QDir::tempPath() + "/vaylo-bench-XXXXXX"
                    : qEnvironmentVariable("VAYLO_BENCH_DIR") + "/vaylo-bench-XXXXXX")
    {
        m_paths.storageDir = m_dir.path();
        const QDateTime start(QDate(2025, 3, 1), QTime(8, 0));
        m_clock.set(start.addDays(kToday - 1).addSecs(3600));
        {
            bench::writeFinishedStore(m_paths, {kDiary, start, kWeeks, {"Exhaustion", "PENE", "Joint Pain", "Headache", "Brain Fog"},
                                         true, 8, 40, {}});
        }
        // The rows first: a store that names a diary the database lacks is brought back from it.
        bench::copyTemplateDatabase(m_paths);
        {
            DiaryDatabase db(m_paths.databaseFile());
            db.insertDiarySettings(kDiary, "1/2/2025", "Exhaustion,PENE,Joint Pain,Headache,Brain Fog", "40");
            for (int day = 1; day < kToday; ++day) {
                db.insertDay(kDiary, day, segmentsText(day % 2 ? "low" : "rest"), "yes");
                db.updateDaySymptoms(kDiary, day, "5,3,2,1,4");
                db.updateDayEnergyDomains(kDiary, day, "20,40,10,30");
                db.updateDayComment(kDiary, day, "A day like any other.");
            }
        }
        m_app = std::make_unique<VayloDiary>(VayloDiary::Services{m_clock, m_launcher, m_photos, m_paths});
        registerScreens(*m_app);
        m_app->checkDefaultDB();
        m_app->backups().waitForDaily();
        flushDeletes();
    }

    VayloDiary &app() { return *m_app; }
    DiaryDatabase &db() { return m_app->db(); }
    bool valid() const { return m_dir.isValid(); }
    // 2 is FULL: every commit waits for the storage to confirm.
    int synchronousMode() { return db().raw().execAndGet("PRAGMA synchronous").getInt(); }

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private:
    QTemporaryDir m_dir;
    Paths m_paths;
    SettableClock m_clock;
    RecordingLauncher m_launcher;
    RecordingPhotoLibrary m_photos;
    std::unique_ptr<VayloDiary> m_app;
};

Diary &diary()
{
    static Diary d;
    return d;
}

void checkDiary(benchmark::State &state)
{
    if (!diary().valid())
        state.SkipWithError("no folder for the diary files");
    state.counters["synchronous"] = diary().synchronousMode();
}

// A day button pressed: the day's segments are read and the activity page with its 48 circles is
// built. Day 12 has a record; day 27 (today) has none.
void BM_EnterActivityPage(benchmark::State &state)
{
    checkDiary(state);
    const int day = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = std::make_unique<DayFlowScreen>(diary().app(), DayFlow::editing());
        state.ResumeTiming();
        screen->dayPressed(day);
        benchmark::DoNotOptimize(screen->activity()->circleStates());
        state.PauseTiming();
        screen.reset();
        Diary::flushDeletes();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EnterActivityPage)->Arg(12)->Arg(kToday)->Unit(benchmark::kMillisecond);

// The activity page's write of an existing day record (segments and flag), as the next arrow does it.
void BM_UpdateDayRecord(benchmark::State &state)
{
    checkDiary(state);
    ActivityPage page(diary().db(), kDiary, 12);
    int i = 0;
    for (auto _ : state) {
        // A change each time, as a real repaint would be: a round of medium, then one of low.
        page.levelPressed((i / 32) % 2 ? "low" : "medium");
        page.circlePressed(16 + i++ % 32);
        page.write();
    }
}
BENCHMARK(BM_UpdateDayRecord)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first write of a day: the insert that creates its record.
void BM_InsertDayRecord(benchmark::State &state)
{
    checkDiary(state);
    int diaryNumber = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        // A diary of its own each time, so that every write is a day's first.
        ActivityPage page(diary().db(), ++diaryNumber, 1);
        page.levelPressed("rest");
        page.circlePressed(0);
        state.ResumeTiming();
        page.write();
    }
    diary().db().raw().exec("DELETE FROM vaylo_diary_data WHERE diaryNumber >= 1000");
}
BENCHMARK(BM_InsertDayRecord)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole press of the activity page's next arrow: the write and the symptoms page it opens.
void BM_ActivityNextArrow(benchmark::State &state)
{
    checkDiary(state);
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = std::make_unique<DayFlowScreen>(diary().app(), DayFlow::editing());
        screen->dayPressed(12);
        // A change each time, so that every arrow writes.
        screen->activity()->levelPressed(i++ % 2 ? "high" : "low");
        screen->activity()->circlePressed(40);
        state.ResumeTiming();
        screen->nextPressed01();
        state.PauseTiming();
        screen.reset();
        Diary::flushDeletes();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ActivityNextArrow)->Unit(benchmark::kMillisecond)->UseRealTime();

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
