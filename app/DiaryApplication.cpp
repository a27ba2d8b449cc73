#include "app/DiaryApplication.h"

#include "platform/AccessibleBoxes.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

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

} // namespace

void DiaryApplication::prepareProcess()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qml_register_types_VayloDiary();
    for (const char *f : {":/assets/fonts/Quicksand-Regular.ttf",
                          ":/assets/fonts/Quicksand-Bold.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(f));
}

DiaryApplication::DiaryApplication(Options options)
{
    prepareProcess();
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
    m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

DiaryApplication::~DiaryApplication()
{
    // The window goes first: its bindings read the app object to the end.
    m_app->setViewHost(nullptr);
    m_app->setScreenCapture(nullptr);
    const auto roots = m_engine.rootObjects();
    for (QObject *root : roots)
        delete root;
    m_host.reset();
    m_app.reset();
}

bool DiaryApplication::start()
{
    m_engine.setInitialProperties({{QStringLiteral("app"), QVariant::fromValue<QObject *>(m_app.get())}});
    installDrawnAccessibleBoxes();
    m_engine.load(QUrl(QStringLiteral("qrc:/qt/qml/VayloDiary/app/Main.qml")));
    QQuickWindow *w = window();
    if (!w)
        return false;
    auto *area = w->findChild<QQuickItem *>(QStringLiteral("screenArea"));
    if (!area)
        return false;
    m_host = std::make_unique<QmlViewHost>(m_engine, area);
    m_app->setViewHost(m_host.get());
    m_app->setScreenCapture(new WindowCapture(w));
    m_app->checkDefaultDB();
    return true;
}

QQuickWindow *DiaryApplication::window() const
{
    const auto roots = m_engine.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
}

} // namespace vaylo
