#include "app/DiaryApplication.h"

#include "platform/AccessibleBoxes.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

#include <future>

extern void qml_register_types_VayloDiary();

namespace vaylo {

namespace {

// The picture of the screen is the window as shown; it lives and dies with the window.
class WindowCapture final : public QObject, public ScreenCapture {
public:
    explicit WindowCapture(QQuickWindow *window) : QObject(window), m_window(window) {}
    QImage capture() override { return m_window->grabWindow(); }

private:
    QQuickWindow *m_window;
};

// The fonts are read and registered beside the main thread's own start (the QML engine and the
// app object), and waited for before the window's QML lays out any text.
std::shared_future<void> &fontRegistration()
{
    static std::shared_future<void> registration;
    return registration;
}

} // namespace

void DiaryApplication::beginPreparingProcess()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qml_register_types_VayloDiary();
    fontRegistration() = std::async(std::launch::async, [] {
        for (const char *f : {":/assets/fonts/Quicksand-Regular.ttf",
                              ":/assets/fonts/Quicksand-Bold.ttf"})
            QFontDatabase::addApplicationFont(QString::fromLatin1(f));
    }).share();
}

void DiaryApplication::waitForFonts()
{
    if (fontRegistration().valid())
        fontRegistration().wait();
}

void DiaryApplication::prepareProcess()
{
    beginPreparingProcess();
    waitForFonts();
}

DiaryApplication::DiaryApplication(Options options) : m_preparing((beginPreparingProcess(), true))
{
    m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The window's QML is read on the engine's loader thread while the diary is opened; load()
    // then takes it from there.
    readAhead(mainWindowUrl());
    Clock *clock = options.clock;
    if (!clock) {
        m_ownClock = std::make_unique<SystemClock>();
        clock = m_ownClock.get();
    }
    Launcher *launcher = options.launcher;
    if (!launcher) {
        m_ownLauncher = std::make_unique<DesktopLauncher>();
        launcher = m_ownLauncher.get();
    }
    PhotoLibrary *photos = options.photoLibrary;
    if (!photos) {
        m_ownPhotos = std::make_unique<DesktopPhotoLibrary>();
        photos = m_ownPhotos.get();
    }
    m_app = std::make_unique<VayloDiary>(VayloDiary::Services{*clock, *launcher, *photos, options.paths});
    registerScreens(*m_app);
}

DiaryApplication::~DiaryApplication()
{
    waitForFonts();
    // The window goes first: its bindings read the app object to the end.
    m_app->setViewHost(nullptr);
    m_app->setScreenCapture(nullptr);
    const auto roots = m_engine.rootObjects();
    for (QObject *root : roots)
        delete root;
    m_host.reset();
    m_readAhead.clear();
    m_app.reset();
}

QUrl DiaryApplication::mainWindowUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/VayloDiary/app/Main.qml"));
}

void DiaryApplication::readAhead(const QUrl &url)
{
    m_readAhead.push_back(std::make_unique<QQmlComponent>(&m_engine, url, QQmlComponent::Asynchronous));
}

bool DiaryApplication::start()
{
    // The diary is opened and its first screen entered before the window is there; the screen's
    // view is read ahead too, and made once the window has loaded.
    m_app->openDiary();
    if (ScreenController *first = m_app->screen())
        readAhead(first->viewUrl());
    waitForFonts();
    m_engine.setInitialProperties({{QStringLiteral("app"), QVariant::fromValue<QObject *>(m_app.get())}});
    installDrawnAccessibleBoxes();
    m_engine.load(mainWindowUrl());
    QQuickWindow *w = window();
    if (!w)
        return false;
    auto *area = w->findChild<QQuickItem *>(QStringLiteral("screenArea"));
    if (!area)
        return false;
    m_host = std::make_unique<QmlViewHost>(m_engine, area);
    m_app->setViewHost(m_host.get());
    m_app->setScreenCapture(new WindowCapture(w));
    m_readAhead.clear();
    // The day's backup copies the database on a worker thread: it begins once the first frame is
    // out, so that it never competes with it.
    m_firstFrame = QObject::connect(w, &QQuickWindow::frameSwapped, m_app.get(), [this] {
        QObject::disconnect(m_firstFrame);
        m_app->beginDailyBackup();
    }, Qt::QueuedConnection);
    return true;
}

QQuickWindow *DiaryApplication::window() const
{
    const auto roots = m_engine.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
}

} // namespace vaylo
