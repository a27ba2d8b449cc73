// The reports of a 28-day diary: entering the reports screen, and switching to each of its eight
// reports (again, and for the first time after entering), each measured up to a rendered frame of
// the real window (the software renderer unless QT_QUICK_BACKEND says otherwise), and once more
// for the controller alone, without a window.
// Every measurement reports the median of all its runs in ms ("median_ms"), that median as a share
// of half a 60 Hz frame, 8 ms ("of_budget": below 1 is within it), and the median CPU time of the
// UI thread ("cpu_ms"), which other work on a busy machine inflates less.
//
//   reports_bench [--benchmark_filter=...] [--benchmark_min_time=...]

#include "app/DiaryApplication.h"
#include "screens/reports/ReportsScreen.h"
#include "storage/DiaryDatabase.h"
#include "bench/BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Half a 60 Hz frame, rounded down.
constexpr double kBudgetMs = 8.0;

const QDateTime kStart(QDate(2024, 3, 5), QTime(9, 0));

// A storage folder with a four-week diary as a user keeps it. Today is day 28.
void seedDiary(const vaylo::Paths &paths)
{
    vaylo::bench::copyTemplateDatabase(paths);
    vaylo::bench::writeFinishedStore(paths, {1, kStart, 4, vaylo::bench::kKeptSymptoms, true, 8, 40, {}});
    vaylo::DiaryDatabase db(paths.databaseFile());
    vaylo::bench::seedKeptDiary(db, 1, "5/2/2024");
}

// The report buttons, by report name.
void press(vaylo::ReportsScreen &r, const QString &report)
{
    if (report == QLatin1String("grid")) r.initGrid();
    else if (report == QLatin1String("activityPie")) r.activityPieChartButtonPressed();
    else if (report == QLatin1String("symptomPie")) r.symptomPieChartButtonPressed();
    else if (report == QLatin1String("energyPie")) r.energyPieChartButtonPressed();
    else if (report == QLatin1String("activityBar")) r.activityBarChartButtonPressed();
    else if (report == QLatin1String("symptomLine")) r.symptomLineChartButtonPressed();
    else if (report == QLatin1String("activityLine")) r.activityLineChartButtonPressed();
    else if (report == QLatin1String("comments")) r.commentsPressed();
}

const char *const kReports[] = {"grid",      "activityPie",  "symptomPie", "activityBar",
                                "symptomLine", "energyPie", "activityLine", "comments"};

// The real app over the diary, started once for all measurements.
struct Harness {
    QTemporaryDir dir;
    vaylo::Paths paths;
    vaylo::SettableClock clock{kStart.addDays(27)};
    vaylo::RecordingLauncher launcher;
    vaylo::RecordingPhotoLibrary photos;
    std::unique_ptr<vaylo::DiaryApplication> diary;
    std::unique_ptr<vaylo::VayloDiary> bare;   // no window: the controller alone

    Harness()
    {
        paths.storageDir = dir.path();
        seedDiary(paths);
        diary = std::make_unique<vaylo::DiaryApplication>(vaylo::DiaryApplication::Options{paths, &clock, &launcher, &photos});
        diary->start();
        bare = std::make_unique<vaylo::VayloDiary>(vaylo::VayloDiary::Services{clock, launcher, photos, paths});
        vaylo::registerScreens(*bare);
        bare->checkDefaultDB();
    }

    static void settle() { vaylo::bench::settle(); }
    // A frame, then what the app does once it is out (the leaving screen's view destroyed):
    // the app idle, as between two taps.
    void idleAfterFrame()
    {
        frame();
        settle();
    }
    // The frame the user sees next: the window's own render pass (polish, sync, render, and the
    // hand-over to the platform), as it runs after an input event.
    // It runs in an event loop of its own, as the app's: what a handler left to the loop (a
    // leaving view's deferred deletion) runs in it as it would after a tap.
    void frame() { vaylo::bench::waitForFrame(diary->window(), 1000); }

    vaylo::ReportsScreen *reports(vaylo::VayloDiary &app) { return dynamic_cast<vaylo::ReportsScreen *>(app.screen()); }
};

std::unique_ptr<Harness> g_harness;

Harness &harness()
{
    if (!g_harness)
        g_harness = std::make_unique<Harness>();
    return *g_harness;
}

using vaylo::bench::median;
using vaylo::bench::threadCpuMs;

// Runs `untimed` then times `timed` on every iteration; reports the median of the timed runs,
// as elapsed time (median_ms, of_budget) and as the UI thread's own CPU time (cpu_ms).
void measure(benchmark::State &state, const std::function<void()> &untimed, const std::function<void()> &timed)
{
    std::vector<double> ms, cpu;
    for (auto _ : state) {
        untimed();
        QElapsedTimer t;
        const double cpuStart = threadCpuMs();
        t.start();
        timed();
        const double elapsed = double(t.nsecsElapsed()) / 1e6;
        cpu.push_back(threadCpuMs() - cpuStart);
        state.SetIterationTime(elapsed / 1000.0);
        ms.push_back(elapsed);
    }
    state.counters["median_ms"] = median(ms);
    state.counters["cpu_ms"] = median(cpu);
    state.counters["of_budget"] = median(ms) / kBudgetMs;
}

// A frame of the reports screen with nothing changed: what every measurement below includes.
void IdleFrame(benchmark::State &state)
{
    Harness &h = harness();
    vaylo::VayloDiary &app = h.diary->app();
    app.reports();
    Harness::settle();
    measure(state, [] {}, [&] { h.frame(); });
    app.main();
    Harness::settle();
}

// Entering the reports from the home screen, up to the first frame of the grid.
void EnterReports(benchmark::State &state)
{
    Harness &h = harness();
    vaylo::VayloDiary &app = h.diary->app();
    measure(
        state,
        [&] {
            app.main();
            Harness::settle();
            h.idleAfterFrame();
        },
        [&] {
            app.reports();
            h.frame();
        });
    app.main();
    Harness::settle();
}

// Switching to a report from another one (the grid, or the energy pie for the grid itself),
// up to its first frame.
void SwitchReport(benchmark::State &state, const QString &report)
{
    Harness &h = harness();
    vaylo::VayloDiary &app = h.diary->app();
    app.reports();
    Harness::settle();
    vaylo::ReportsScreen *r = h.reports(app);
    const QString from = report == QLatin1String("grid") ? QStringLiteral("energyPie") : QStringLiteral("grid");
    measure(
        state,
        [&] {
            press(*r, from);
            Harness::settle();
            h.idleAfterFrame();
        },
        [&] {
            press(*r, report);
            h.frame();
        });
    app.main();
    Harness::settle();
}

// The first switch to a report after entering the screen: its elements are built and drawn
// for the first time.
void FirstSwitch(benchmark::State &state, const QString &report)
{
    Harness &h = harness();
    vaylo::VayloDiary &app = h.diary->app();
    vaylo::ReportsScreen *r = nullptr;
    measure(
        state,
        [&] {
            app.main();
            Harness::settle();
            app.reports();
            Harness::settle();
            h.frame();
            r = h.reports(app);
            if (report == QLatin1String("grid"))
                press(*r, QStringLiteral("energyPie"));
            h.idleAfterFrame();
        },
        [&] {
            press(*r, report);
            h.frame();
        });
    app.main();
    Harness::settle();
}

// The same without a window: the controller's reading and drawing alone.
void EnterReportsController(benchmark::State &state)
{
    Harness &h = harness();
    vaylo::VayloDiary &app = *h.bare;
    measure(
        state,
        [&] {
            app.main();
            Harness::settle();
        },
        [&] { app.reports(); });
    app.main();
    Harness::settle();
}

void SwitchReportController(benchmark::State &state, const QString &report)
{
    Harness &h = harness();
    vaylo::VayloDiary &app = *h.bare;
    app.reports();
    Harness::settle();
    vaylo::ReportsScreen *r = h.reports(app);
    const QString from = report == QLatin1String("grid") ? QStringLiteral("energyPie") : QStringLiteral("grid");
    measure(
        state, [&] { press(*r, from); }, [&] { press(*r, report); });
    app.main();
    Harness::settle();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    // An update request is served at once rather than after the platform's idle time, so that a
    // frame is measured by the work it takes, not by a timer.
    if (qEnvironmentVariableIsEmpty("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication qapp(argc, argv);

    benchmark::RegisterBenchmark("reports/frame", IdleFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("reports/enter", EnterReports)->UseManualTime()->Unit(benchmark::kMillisecond);
    for (const char *report : kReports) {
        benchmark::RegisterBenchmark((std::string("reports/switch/") + report).c_str(),
                                     [report](benchmark::State &s) { SwitchReport(s, QString::fromLatin1(report)); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    for (const char *report : kReports) {
        benchmark::RegisterBenchmark((std::string("reports/first-switch/") + report).c_str(),
                                     [report](benchmark::State &s) { FirstSwitch(s, QString::fromLatin1(report)); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("controller/enter", EnterReportsController)->UseManualTime()->Unit(benchmark::kMillisecond);
    for (const char *report : kReports) {
        benchmark::RegisterBenchmark((std::string("controller/switch/") + report).c_str(),
                                     [report](benchmark::State &s) { SwitchReportController(s, QString::fromLatin1(report)); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The app goes before the Qt application object.
    g_harness.reset();
    return 0;
}
