// Start-up to the first frame: the real app against a bare Qt Quick window, each in a fresh
// process, alternating, and the peak memory of each. Prints a table with the ratio.
//
//   startup_bench [runs] [--size WxH]    the table (default 15 runs of each; --size 360x720
//                                        opens every window at that size, a phone upright)
//   startup_bench --child MODE [folder]  one start, prints "<ms> <peak KiB>" (ms to 0.01)
//   startup_bench --seed folder          fills folder with the four-week diary of a later start
//                                        (to profile one start: --child later folder)
// Modes: bare (a plain Qt Quick window), first (the diary's first start), later (a start with a
// four-week diary fully recorded, the everyday case).

#include "app/DiaryApplication.h"
#include "app/WindowClass.h"
#include "storage/DiaryDatabase.h"
#include "bench/BenchSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSize>
#include <QStringList>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

using vaylo::bench::median;
using vaylo::bench::peakKiB;

// A storage folder holding a set-up four-week diary with every day recorded.
void seedLaterStart(const QString &folder)
{
    vaylo::Paths paths;
    paths.storageDir = folder;
    vaylo::bench::copyTemplateDatabase(paths);
    const QDateTime start = QDateTime::currentDateTime().addDays(-27);
    vaylo::bench::writeFinishedStore(paths, {1, start, 4, {"Exhaustion", "PENE", "Joint Pain", "Sleep Problems"}, true, 8, 40, {}});
    vaylo::DiaryDatabase db(paths.databaseFile());
    db.insertDiarySettings(1, "5/2/2024", "Exhaustion,PENE,Joint Pain,Sleep Problems", "40");
    QStringList day;
    for (int i = 0; i < 48; ++i)
        day << (i < 16 ? "sleep" : i % 3 ? "low" : "rest");
    for (int d = 1; d <= 28; ++d) {
        db.insertDay(1, d, day.join(','), "yes");
        db.updateDaySymptoms(1, d, "5,3,2,1");
        db.updateDayEnergyDomains(1, d, "20,40,10,30");
        db.updateDayComment(1, d, "A quiet day.");
    }
}

// The window size of a run (--size, handed to the children in the environment); empty: as opened.
QSize benchWindowSize()
{
    const QList<QByteArray> parts = qgetenv("STARTUP_BENCH_SIZE").split('x');
    return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
}

int child(int argc, char **argv, const QString &mode, const QString &folder, const QElapsedTimer &sinceStart)
{
    QGuiApplication qapp(argc, argv);
    const QSize size = benchWindowSize();
    QTemporaryDir dir;
    std::unique_ptr<vaylo::DiaryApplication> diary;
    std::unique_ptr<QQmlApplicationEngine> bare;
    QQuickWindow *window = nullptr;
    if (mode != QLatin1String("bare")) {
        vaylo::Paths paths;
        paths.storageDir = folder.isEmpty() ? dir.path() : folder;
        // The platform tells the window's size before the first screen is built, as a phone's does.
        if (size.isValid())
            vaylo::WindowClass::instance().setSize(size);
        diary = std::make_unique<vaylo::DiaryApplication>(vaylo::DiaryApplication::Options{paths});
        if (!diary->start())
            return 1;
        window = diary->window();
        // A phone's window has its size before the first frame; so has this one.
        if (window && size.isValid())
            window->resize(size);
    } else {
        bare = std::make_unique<QQmlApplicationEngine>();
        window = vaylo::bench::showBareWindow(*bare, size.isValid() ? size : QSize(1024, 768));
    }
    if (!window)
        return 1;
    bool told = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, &qapp, [&] {
        if (std::exchange(told, true))
            return;   // the first frame only, though another may swap before the loop ends
        std::printf("%.2f %ld\n", sinceStart.nsecsElapsed() / 1e6, peakKiB());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    QTimer::singleShot(30000, &qapp, [] { QCoreApplication::exit(2); });
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char **argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    if (argc >= 3 && QByteArray(argv[1]) == "--child")
        return child(argc, argv, QString::fromLatin1(argv[2]), argc >= 4 ? QString::fromLocal8Bit(argv[3]) : QString(),
                     sinceStart);

    if (argc >= 3 && QByteArray(argv[1]) == "--seed") {
        QGuiApplication core(argc, argv);
        vaylo::DiaryApplication::prepareProcess();
        seedLaterStart(QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    QGuiApplication core(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (const qsizetype at = args.indexOf(QStringLiteral("--size")); at >= 0 && at + 1 < args.size()) {
        qputenv("STARTUP_BENCH_SIZE", args[at + 1].toLatin1());
        args.remove(at, 2);
    }
    const int runs = !args.isEmpty() ? std::max(1, args[0].toInt()) : 15;
    QTemporaryDir later;
    vaylo::DiaryApplication::prepareProcess();
    seedLaterStart(later.path());
    constexpr int kModes = 3;
    std::vector<double> ms[kModes], kib[kModes];
    const char *modes[kModes] = {"bare", "first", "later"};
    const char *names[kModes] = {"bare Qt Quick window", "Vaylo Diary, first start", "Vaylo Diary, later start"};
    for (int r = 0; r < runs; ++r) {
        for (int m = 0; m < kModes; ++m) {
            QProcess p;
            QStringList args{"--child", modes[m]};
            if (m == 2)
                args << later.path();
            p.start(QCoreApplication::applicationFilePath(), args);
            p.waitForFinished(60000);
            const auto parts = QString::fromLatin1(p.readAllStandardOutput()).split(' ', Qt::SkipEmptyParts);
            if (p.exitCode() != 0 || parts.size() != 2) {
                std::fprintf(stderr, "run of %s failed: %s\n", modes[m], p.readAllStandardError().constData());
                return 1;
            }
            ms[m].push_back(parts[0].toDouble());
            kib[m].push_back(parts[1].toDouble());
        }
    }
    std::printf("start-up to first frame, median of %d runs each (fresh processes, %s platform, window %s)\n", runs,
                qgetenv("QT_QPA_PLATFORM").isEmpty() ? "default" : qgetenv("QT_QPA_PLATFORM").constData(),
                qEnvironmentVariableIsSet("STARTUP_BENCH_SIZE") ? qgetenv("STARTUP_BENCH_SIZE").constData() : "1024x768");
    std::printf("| window | first frame (ms) | peak memory (MiB) |\n|---|---|---|\n");
    for (int m = 0; m < kModes; ++m) {
        std::printf("| %s | %.1f | %.1f |\n", names[m], median(ms[m]), median(kib[m]) / 1024);
    }
    for (int m = 1; m < kModes; ++m)
        std::printf("| ratio, %s | %.2f | %.2f |\n", modes[m], median(ms[m]) / median(ms[0]), median(kib[m]) / median(kib[0]));
    // The goals: the first frame and the peak memory each at most 1.3 times the bare window's.
    constexpr double kGoal = 1.3;
    std::printf("\ngoal: at most %.1fx the bare window, in this run\n", kGoal);
    for (int m = 1; m < kModes; ++m) {
        const double time = median(ms[m]) / median(ms[0]);
        const double memory = median(kib[m]) / median(kib[0]);
        std::printf("  %s start: first frame %.2fx (%s), peak memory %.2fx (%s)\n", modes[m], time,
                    time <= kGoal ? "met" : "not met", memory, memory <= kGoal ? "met" : "not met");
    }
    return 0;
}
