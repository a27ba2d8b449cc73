#pragma once

// What every benchmark shares: the median, the process's peak memory, the UI thread's CPU time,
// the bare Qt Quick window that start-up is measured against, waiting for a frame as the app
// does, and the diaries the benchmarks run on (a four-week diary, a long history).

#include "platform/Paths.h"
#include "storage/DiaryDatabase.h"
#include "storage/Encodings.h"
#include "storage/SettingsStore.h"
#include "storage/StoredSetup.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSize>
#include <QStringList>
#include <QTimer>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <vector>

namespace vaylo::bench {

// The middle value (the upper of the two middle ones); 0 for none.
inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The process's peak resident memory so far, in KiB.
inline long peakKiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// CPU time of this thread, in ms: the work itself, whatever else the machine is doing.
inline double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The yardstick of start-up: a bare Qt Quick window of the diary's size, its ground and one text.
// Null when it did not load.
inline QQuickWindow *showBareWindow(QQmlApplicationEngine &engine, QSize size = QSize(1024, 768))
{
    engine.loadData(QStringLiteral("import QtQuick\nimport QtQuick.Window\nWindow { width: %1; height: %2; visible: true; "
                                   "Rectangle { anchors.fill: parent; color: \"#FBF7EF\"; Text { text: \"Hello\" } } }")
                        .arg(size.width()).arg(size.height()).toUtf8());
    return qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
}

// What the app does once a frame is out (a leaving screen's view destroyed), untimed: the user
// reads the screen before the next tap.
inline void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Waits for the next frame the window shows (its polish, sync, render and hand-over to the
// platform), in an event loop as the app's: what a handler left to the loop (a leaving view's
// deferred deletion) runs in it as it would after a tap.
inline void waitForFrame(QQuickWindow *window, int mostMs = 5000)
{
    QEventLoop loop;
    const auto c = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(mostMs, &loop, &QEventLoop::quit);
    window->update();
    loop.exec();
    QObject::disconnect(c);
}

// The diary's template database copied into the storage folder, readable by the user only.
inline void copyTemplateDatabase(const Paths &paths)
{
    QFile::copy(QStringLiteral(":/assets/vaylodiary.db"), paths.databaseFile());
    QFile::setPermissions(paths.databaseFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// The settings store of a benchmark's diary, written as a finished set-up leaves it (the
// disclaimer read), through the one place that knows the store's keys.
inline void writeFinishedStore(const Paths &paths, const FinishedSetup &setup)
{
    SettingsStore store(paths.settingsFile());
    storedSetup::writeFinished(store, setup);
    storedSetup::writeDisclaimerShown(store);
    store.flush();
}

// A day's 48 half-hours: asleep to 07:00 and from 22:00, the waking hours cycling through the
// levels from `shift`.
inline QString keptDay(int shift)
{
    static const char *const levels[] = {"rest", "low", "medium", "high", "low", "rest"};
    QStringList day;
    for (int i = 0; i < 48; ++i)
        day << QString::fromLatin1(i < 14 || i >= 44 ? "sleep" : levels[(i + shift) % 6]);
    return day.join(u',');
}

inline const QStringList kKeptSymptoms{"Exhaustion", "PENE", "Joint Pain", "Headache", "Brain Fog"};

// Diary `number` as a user keeps it for four weeks: five symptoms, energy domains, 26 of the 28
// days recorded (not days 9 and 17), a comment every third day. `shift` varies the days' levels.
inline void seedKeptDiary(DiaryDatabase &db, int number, const QString &startDateText, int shift = 0)
{
    db.insertDiarySettings(number, startDateText, kKeptSymptoms.join(u','), "40");
    for (int d = 1; d <= 28; ++d) {
        if (d == 9 || d == 17)
            continue;
        db.insertDay(number, d, keptDay(d + shift), "yes");
        db.updateDaySymptoms(number, d, QStringLiteral("%1,%2,3,%3,2").arg(d % 8).arg(d % 5).arg(d % 3));
        db.updateDayEnergyDomains(number, d, "20,40,10,30");
        if (d % 3 == 0)
            db.updateDayComment(number, d, QStringLiteral("Day %1, a quiet day.").arg(d));
    }
}

// A long history: `diaries` diaries of 28 recorded days each (the last one the current diary), on
// real files in `folder`.
inline void seedHistory(const QString &folder, int diaries)
{
    Paths paths;
    paths.storageDir = folder;
    copyTemplateDatabase(paths);
    DiaryDatabase db(paths.databaseFile());
    const QStringList symptoms{"Exhaustion", "PENE", "Joint Pain", "Sleep Problems", "Muscle Pain"};
    QStringList day;
    for (int i = 0; i < 48; ++i)
        day << (i < 16 ? "sleep" : i % 5 == 0 ? "medium" : i % 3 ? "low" : "rest");
    db.raw().exec("BEGIN");
    QDate start(2015, 1, 5);
    for (int d = 1; d <= diaries; ++d, start = start.addDays(28)) {
        db.insertSetting(d, "startDate", encodings::formatStartDate(start));
        db.insertSetting(d, "savedSymptoms", symptoms.join(','));
        db.insertSetting(d, "estimatedBaseline", "40");
        for (int k = 1; k <= 28; ++k) {
            db.insertDay(d, k, day.join(','), "yes");
            db.updateDaySymptoms(d, k, QStringLiteral("%1,3,2,1,4").arg(k % 10));
            db.updateDayEnergyDomains(d, k, "20,40,10,30");
            db.updateDayComment(d, k, QStringLiteral("Day %1: rested in the afternoon, a short walk.").arg(k));
        }
    }
    db.raw().exec("COMMIT");
    writeFinishedStore(paths, {diaries, QDateTime(start.addDays(-28), QTime(9, 0)), 4, symptoms, true, 8, 40, {}});
}

} // namespace vaylo::bench
