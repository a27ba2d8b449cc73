// The clinic report: making the PDF of a four-week diary (the current one) and of the longest
// archived one (four weeks, sixteen symptoms, a comment every day), from reading the records to
// the file written. Reports the median of all runs in ms ("median_ms"), the median CPU time of
// the thread ("cpu_ms") and the size of the file ("kib").
//
//   clinic_bench [--benchmark_filter=...] [--benchmark_min_time=...]

#include "app/VayloDiary.h"
#include "platform/Launcher.h"
#include "platform/PhotoLibrary.h"
#include "screens/reports/ReportedDiary.h"
#include "screens/reports/clinic/ClinicReport.h"
#include "storage/DiaryDatabase.h"
#include "bench/BenchSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Both dates must agree with the start dates seed() writes as text, where the month counts from 0:
// 2 January is "2/0/2024" and 5 March "5/2/2024".
const QDateTime kArchivedStart(QDate(2024, 1, 2), QTime(9, 0));
const QDateTime kStart(QDate(2024, 3, 5), QTime(9, 0));

using vaylo::bench::keptDay;
using vaylo::bench::median;
using vaylo::bench::threadCpuMs;

// Diary 1, archived: four weeks of sixteen symptoms, energy domains and a comment a day. Diary 2,
// current: four weeks as a user keeps it, five symptoms, 26 days recorded, a comment every third.
void seed(const vaylo::Paths &paths)
{
    vaylo::bench::copyTemplateDatabase(paths);
    QStringList many{"Exhaustion"};
    for (int s = 1; s < 16; ++s)
        many << QStringLiteral("Symptom %1").arg(s);
    vaylo::bench::writeFinishedStore(paths, {2, kStart, 4, vaylo::bench::kKeptSymptoms, true, 8, 40, {}});
    vaylo::DiaryDatabase db(paths.databaseFile());
    db.insertDiarySettings(1, "2/0/2024", many.join(','), "30");
    for (int d = 1; d <= 28; ++d) {
        db.insertDay(1, d, keptDay(d), "yes");
        QStringList scores;
        for (int s = 0; s < 16; ++s)
            scores << QString::number((d * (s + 3) + s) % 11);
        db.updateDaySymptoms(1, d, scores.join(','));
        db.updateDayEnergyDomains(1, d, "20,40,10,30");
        db.updateDayComment(1, d, QStringLiteral("Day %1: a longer note on how the day went, what was done, "
                                                 "how the evening was, and what to try tomorrow.").arg(d));
    }
    vaylo::bench::seedKeptDiary(db, 2, "5/2/2024", 1);
}

// The app is declared last, so it is destroyed before the clock, launcher and photo library it was
// given, and the temporary folder goes after them all. The clock stands at 1 April 2024, day 28 of
// the current diary.
struct Harness {
    QTemporaryDir dir;
    vaylo::Paths paths;
    vaylo::SettableClock clock{kStart.addDays(27)};
    vaylo::RecordingLauncher launcher;
    vaylo::RecordingPhotoLibrary photos;
    std::unique_ptr<vaylo::VayloDiary> app;

    // The seeded files must be complete before the app is built on them; seed() has closed its
    // database by the time it returns.
    Harness()
    {
        paths.storageDir = dir.path();
        seed(paths);
        app = std::make_unique<vaylo::VayloDiary>(vaylo::VayloDiary::Services{clock, launcher, photos, paths});
        vaylo::registerScreens(*app);
        app->checkDefaultDB();
    }
};

// The library may call this several times while it settles the number of iterations; each call
// seeds a fresh folder, outside the timed part. Every iteration writes the same file name, so
// "kib" is the size of the last report.
void makeReport(benchmark::State &state, const std::function<vaylo::ReportedDiary(vaylo::VayloDiary &)> &diaryOf)
{
    Harness h;
    const QString file = QDir(h.dir.path()).filePath(QStringLiteral("report.pdf"));
    std::vector<double> ms, cpu;
    for (auto _ : state) {
        QElapsedTimer t;
        const double cpuStart = threadCpuMs();
        t.start();
        // Choosing the diary lies inside the timed span, together with the writing.
        const vaylo::ReportedDiary diary = diaryOf(*h.app);
        if (!vaylo::writeClinicReport(file, vaylo::ReportSource{*h.app, diary}, h.clock.now())) {
            // SkipWithError only marks the run as failed; the break is what leaves the loop.
            state.SkipWithError("the report was not written");
            break;
        }
        const double elapsed = double(t.nsecsElapsed()) / 1e6;
        cpu.push_back(threadCpuMs() - cpuStart);
        // Manual timing expects seconds, once per iteration: 25 ms is passed as 0.025.
        state.SetIterationTime(elapsed / 1000.0);
        ms.push_back(elapsed);
    }
    state.counters["median_ms"] = median(ms);
    state.counters["cpu_ms"] = median(cpu);
    state.counters["kib"] = double(QFileInfo(file).size()) / 1024.0;
}

} // namespace

int main(int argc, char **argv)
{
    // The platform plugin is chosen when QGuiApplication is constructed, so the default has to be
    // set before it. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Keeps Qt's standard locations apart from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication qapp(argc, argv);
    // A fixed locale keeps text formatted by the default locale the same on every machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));

    benchmark::RegisterBenchmark("clinic/current-four-weeks", [](benchmark::State &s) {
        makeReport(s, [](vaylo::VayloDiary &app) { return vaylo::ReportedDiary::current(app); });
    })->UseManualTime()->Unit(benchmark::kMillisecond);
    // Diary 1 and its date name the archived diary that seed() wrote.
    benchmark::RegisterBenchmark("clinic/archived-longest", [](benchmark::State &s) {
        makeReport(s, [](vaylo::VayloDiary &app) { return vaylo::ReportedDiary::archived(app, 1, kArchivedStart.date()); });
    })->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
