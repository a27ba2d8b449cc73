// How the cost grows with years of use: histories of 1, 10 and 130 archived diaries of 28
// recorded days each, and a current diary of 28 days on top. For each history, in fresh processes
// over its own files taking turns with the others and a bare Qt Quick window: start-up to the first
// frame, entering the archive screen, opening the oldest archived diary's reports, and building its
// e-mail export; and the process's peak memory. Start-up is shown as a ratio to the bare window.
//
//   scale_bench [repeats]          the table
//   scale_bench --child FOLDER R   one history, prints "startup archive reports export peakKiB
//                                  firstReports"
//   scale_bench --seed FOLDER N    fills FOLDER with N archived diaries and a current one (to
//                                  profile one history by itself: --child FOLDER R)
//   scale_bench --bare             a bare window, prints "startup peakKiB"

#include "app/DiaryApplication.h"
#include "bench/BenchSupport.h"
#include "screens/archive/ArchiveScreen.h"
#include "screens/reports/Export.h"
#include "storage/DiaryDatabase.h"
#include "storage/Encodings.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <cstdio>
#include <vector>

using namespace vaylo;

namespace {

using bench::median;
using bench::peakKiB;
using bench::waitForFrame;

// The app idle between two measured steps, as between two taps.
void idle()
{
    bench::settle();
}

int bareChild(int argc, char **argv, const QElapsedTimer &sinceStart)
{
    QGuiApplication qapp(argc, argv);
    QQmlApplicationEngine bare;
    QQuickWindow *w = bench::showBareWindow(bare);
    if (!w)
        return 1;
    waitForFrame(w);
    std::printf("%.2f %ld\n", sinceStart.nsecsElapsed() / 1e6, peakKiB());
    return 0;
}

int historyChild(int argc, char **argv, const QString &folder, int repeats, const QElapsedTimer &sinceStart)
{
    QGuiApplication qapp(argc, argv);
    Paths paths;
    paths.storageDir = folder;
    DiaryApplication diary({paths});
    if (!diary.start())
        return 1;
    waitForFrame(diary.window());
    const double startup = sinceStart.nsecsElapsed() / 1e6;
    VayloDiary &app = diary.app();

    std::vector<double> archive, reports, exportMs;
    QElapsedTimer t;
    for (int r = 0; r < repeats; ++r) {
        t.start();
        app.archive();
        waitForFrame(diary.window());
        archive.push_back(t.nsecsElapsed() / 1e6);
        idle();

        auto *screen = qobject_cast<ArchiveScreen *>(app.screen());
        if (!screen || screen->buttons().empty())
            return 1;
        t.start();
        screen->archiveButtonPressed(0);
        waitForFrame(diary.window());
        reports.push_back(t.nsecsElapsed() / 1e6);
        idle();

        t.start();
        DiaryDatabase &db = app.db();
        const int d = 1;
        const auto start = encodings::parseStartDate(db.startDateRows().front().optionValue).value_or(QDate());
        const QString text = exports::exportText(start, encodings::splitSymptoms(db.savedSymptoms(d).value_or(QString())),
                                                 db.dayRecordsByDay(d));
        const QUrl mail = exports::exportEmailUrl(text);
        exportMs.push_back(t.nsecsElapsed() / 1e6);
        if (mail.isEmpty())
            return 1;
        app.main();
        waitForFrame(diary.window());
        idle();
    }
    // The reports' view is made on the first visit and kept for the next ones: the first visit of
    // the process is given apart.
    std::printf("%.2f %.3f %.3f %.3f %ld %.3f\n", startup, median(archive), median(reports), median(exportMs), peakKiB(),
                reports.front());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    // As in reports_bench: an update request is served at once rather than after the platform's
    // idle time (5 ms), so that entering a screen is measured by the work it takes, not by a
    // timer. First frames come from the window being shown and wait for no request.
    if (qEnvironmentVariableIsEmpty("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    if (argc >= 2 && QByteArray(argv[1]) == "--bare")
        return bareChild(argc, argv, sinceStart);
    if (argc >= 4 && QByteArray(argv[1]) == "--child")
        return historyChild(argc, argv, QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt(), sinceStart);

    if (argc >= 4 && QByteArray(argv[1]) == "--seed") {
        QGuiApplication core(argc, argv);
        DiaryApplication::prepareProcess();
        bench::seedHistory(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt() + 1);
        return 0;
    }
    QGuiApplication core(argc, argv);
    DiaryApplication::prepareProcess();
    const int repeats = argc >= 2 ? std::max(1, QByteArray(argv[1]).toInt()) : 15;
    const int startRuns = 5;

    auto run = [](const QStringList &args) {
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(), args);
        p.waitForFinished(300000);
        const auto parts = QString::fromLatin1(p.readAllStandardOutput()).split(' ', Qt::SkipEmptyParts);
        if (p.exitCode() != 0 || p.exitStatus() != QProcess::NormalExit)
            std::fprintf(stderr, "child %s failed (%d): %s\n", qPrintable(args.join(' ')), p.exitCode(),
                         p.readAllStandardError().constData());
        std::vector<double> v;
        for (const auto &s : parts)
            v.push_back(s.toDouble());
        return v;
    };

    // The bare window and the histories take turns, one child each a round, so that a change in
    // the machine's speed during the run falls on all of them alike; the archive's growth is read
    // within each round.
    const std::vector<int> sizes{1, 10, 130};
    std::vector<std::unique_ptr<QTemporaryDir>> dirs;
    for (int n : sizes) {
        dirs.push_back(std::make_unique<QTemporaryDir>());
        bench::seedHistory(dirs.back()->path(), n + 1);
    }
    std::vector<std::vector<double>> s(sizes.size()), a(sizes.size()), r(sizes.size()), e(sizes.size()),
        peak(sizes.size()), firstR(sizes.size());
    std::vector<double> growths, bare;
    double barePeak = 0;
    for (int i = 0; i < startRuns; ++i) {
        auto b = run({"--bare"});
        if (b.size() == 2) {
            bare.push_back(b[0]);
            barePeak = b[1];
        }
        for (std::size_t k = 0; k < sizes.size(); ++k) {
            auto v = run({"--child", dirs[k]->path(), QString::number(repeats)});
            if (v.size() != 6) {
                std::fprintf(stderr, "history of %d: unexpected answer from the child (%zu numbers)\n", sizes[k],
                             v.size());
                return 1;
            }
            s[k].push_back(v[0]);
            a[k].push_back(v[1]);
            r[k].push_back(v[2]);
            e[k].push_back(v[3]);
            peak[k].push_back(v[4]);
            firstR[k].push_back(v[5]);
        }
        if (a.front().back() > 0)
            growths.push_back(a.back().back() / a.front().back());
    }
    const double bareMs = median(bare);
    std::printf("scale: histories of N diaries x 28 days; medians of %d fresh processes taking turns (the screens: "
                "medians of %d repeats in each); offscreen, software renderer\n", startRuns, repeats);
    std::printf("bare Qt Quick window: first frame %.1f ms, peak %.1f MiB\n", bareMs, barePeak / 1024);
    std::printf("| archived diaries | start-up (ms) | vs bare | archive screen (ms) | archived reports (ms) | the same, first visit (ms) | export (ms) | peak memory (MiB) |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    double reportsMost = 0, firstMost = 0;
    for (std::size_t k = 0; k < sizes.size(); ++k) {
        std::printf("| %d | %.1f | %.2f | %.2f | %.2f | %.2f | %.2f | %.1f |\n", sizes[k], median(s[k]), median(s[k]) / bareMs,
                    median(a[k]), median(r[k]), median(firstR[k]), median(e[k]), median(peak[k]) / 1024);
        reportsMost = std::max(reportsMost, median(r[k]));
        firstMost = std::max(firstMost, median(firstR[k]));
    }
    const double archiveMost = median(a.back());
    // The goals: the archive of 130 diaries within 1.5 times the archive of one and within 8 ms,
    // and an archived diary's reports within 8 ms, however long the history.
    constexpr double kBudgetMs = 8, kGrowth = 1.5;
    const double growth = median(growths);
    std::printf("\ngoal: archive screen of 130 diaries %.2f ms, %.2fx the one of 1 (at most %.1fx: %s; within %.0f ms: %s)\n",
                archiveMost, growth, kGrowth, growth <= kGrowth ? "met" : "not met", kBudgetMs,
                archiveMost <= kBudgetMs ? "met" : "not met");
    std::printf("goal: archived reports at most %.2f ms (within %.0f ms: %s)\n", reportsMost, kBudgetMs,
                reportsMost <= kBudgetMs ? "met" : "not met");
    // The first visit makes the view, and loads and compiles the reports' QML: given, not judged.
    std::printf("(the first visit of each process, which makes the reports' view and loads its QML: at most %.2f ms)\n",
                firstMost);
    return 0;
}
