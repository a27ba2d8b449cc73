// Start-up to the first frame: the real app against a bare Qt Quick window, each in a fresh
// process, alternating, and the peak memory of each. Prints a table with the ratio.
//
//   startup_bench [runs]            the table (default 15 runs of each)
//   startup_bench --child app|bare  one start, prints "<ms> <peak KiB>"

#include "app/DiaryApplication.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

long peakKiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

int child(int argc, char **argv, const QString &mode, const QElapsedTimer &sinceStart)
{
    QGuiApplication qapp(argc, argv);
    QTemporaryDir dir;
    std::unique_ptr<vaylo::DiaryApplication> diary;
    QQmlApplicationEngine bare;
    QQuickWindow *window = nullptr;
    if (mode == QLatin1String("app")) {
        vaylo::Paths paths;
        paths.storageDir = dir.path();
        diary = std::make_unique<vaylo::DiaryApplication>(vaylo::DiaryApplication::Options{paths});
        if (!diary->start())
            return 1;
        window = diary->window();
    } else {
        bare.loadData("import QtQuick\nimport QtQuick.Window\nWindow { width: 1024; height: 768; visible: true; "
                      "Rectangle { anchors.fill: parent; color: \"#FBF7EF\"; Text { text: \"Hello\" } } }");
        window = qobject_cast<QQuickWindow *>(bare.rootObjects().value(0));
    }
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, &qapp, [&] {
        std::printf("%lld %ld\n", static_cast<long long>(sinceStart.elapsed()), peakKiB());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    QTimer::singleShot(30000, &qapp, [] { QCoreApplication::exit(2); });
    return QGuiApplication::exec();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    if (argc >= 3 && QByteArray(argv[1]) == "--child")
        return child(argc, argv, QString::fromLatin1(argv[2]), sinceStart);

    QCoreApplication core(argc, argv);
    const int runs = argc >= 2 ? std::max(1, QByteArray(argv[1]).toInt()) : 15;
    std::vector<double> ms[2], kib[2];
    const char *modes[2] = {"bare", "app"};
    for (int r = 0; r < runs; ++r) {
        for (int m = 0; m < 2; ++m) {
            QProcess p;
            p.start(QCoreApplication::applicationFilePath(), {"--child", modes[m]});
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
    std::printf("start-up to first frame, median of %d runs each (fresh processes, %s platform)\n", runs,
                qgetenv("QT_QPA_PLATFORM").isEmpty() ? "default" : qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("| window | first frame (ms) | peak memory (MiB) |\n|---|---|---|\n");
    for (int m = 0; m < 2; ++m)
        std::printf("| %s | %.1f | %.1f |\n", m ? "Vaylo Diary" : "bare Qt Quick window", median(ms[m]), median(kib[m]) / 1024);
    std::printf("| ratio | %.2f | %.2f |\n", median(ms[1]) / median(ms[0]), median(kib[1]) / median(kib[0]));
    return 0;
}
