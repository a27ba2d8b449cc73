#pragma once

#include "app/QmlViewHost.h"
#include "app/VayloDiary.h"

#include <QQmlApplicationEngine>

#include <future>
#include <memory>
#include <vector>

class QQuickWindow;
class QQmlComponent;

namespace vaylo {

// The running diary: services, the app object, the QML engine and the main window.
// main() builds one with the real services; tests and benchmarks pass their own.
class DiaryApplication {
public:
    struct Options {
        Paths paths = Paths::standard();
        Clock *clock = nullptr;               // the system clock when null
        Launcher *launcher = nullptr;         // the desktop launcher when null
        PhotoLibrary *photoLibrary = nullptr; // the pictures folder when null
    };

    explicit DiaryApplication(Options options);
    ~DiaryApplication();

    // Loads the window and runs start-up; the day's backup begins once the first frame is out.
    // False when the window's QML did not load.
    bool start();

    VayloDiary &app() { return *m_app; }
    QQuickWindow *window() const;
    QQmlApplicationEngine &engine() { return m_engine; }

    // Registers the app's QML types and the fonts once per process (for a process that may read
    // QML of its own before any diary is made: Qt Quick's types are left to their import).
    static void prepareProcess();

private:
    // Once per process: the app's QML types at once; the fonts, and with `quickTypes` Qt Quick's
    // types, each on a worker thread. Qt Quick's are waited for before the diary's engine reads
    // QML, the fonts by waitForFonts().
    static void beginPreparingProcess(bool quickTypes);
    static void waitForFonts();
    static QUrl mainWindowUrl();
    // Starts reading a QML file on the engine's loader thread.
    void readAhead(const QUrl &url);

    bool m_preparing;   // first: the fonts load while the members below are made
    std::unique_ptr<Clock> m_ownClock;
    std::unique_ptr<Launcher> m_ownLauncher;
    std::unique_ptr<PhotoLibrary> m_ownPhotos;
    QQmlApplicationEngine m_engine;
    std::vector<std::unique_ptr<QQmlComponent>> m_readAhead;   // QML being read on the loader thread
    std::unique_ptr<VayloDiary> m_app;
    std::unique_ptr<QmlViewHost> m_host;
    QMetaObject::Connection m_firstFrame;
};

} // namespace vaylo
