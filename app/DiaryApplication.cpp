#include "app/DiaryApplication.h"

#include "app/HomeScreen.h"
#include "app/Translations.h"
#include "assets/Palette.h"
#include "platform/AccessibleBoxes.h"
#include "platform/RoundedBox.h"

#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <QtQml/private/qqmlmetatype_p.h>

#include <algorithm>
#include <future>
#include <memory>
#include <utility>

extern void qml_register_types_VayloDiary();
// Qt Quick's own types, in the Qt Quick library: registered by the first import of QtQuick, on the
// engine's loader thread, unless registered before (beginPreparingProcess).
extern void qml_register_types_QtQuick();
// QtQml imports the worker-script types: linked with the program, they are registered at once and
// the import loads no plugin library for them.
extern void qml_register_types_QtQml_WorkerScript();

namespace vaylo {

namespace {

// Where start-up spends its time: QT_LOGGING_RULES="vaylo.startup.debug=true" prints each step, in
// milliseconds since the program was loaded.
Q_LOGGING_CATEGORY(lcStartup, "vaylo.startup", QtWarningMsg)

const QElapsedTimer &sinceLoaded()
{
    static const QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}
// Started as the program is loaded, not at the first step.
[[maybe_unused]] const QElapsedTimer &g_loaded = sinceLoaded();

void step(const char *what)
{
    qCDebug(lcStartup, "%7.2f ms  %s", sinceLoaded().nsecsElapsed() / 1e6, what);
}

// Makes the font engines of the first frame's text. Making one (fontconfig's match, the face read)
// is a good part of laying out a screen's first text; here it is done while the loader thread
// still reads the QML, and the view's text finds the engines made.
// A Text lays itself out once in the application's font before its own is set. Every text of the
// diary sets its own font, so the application's font is made the body text's: that first layout
// then uses an engine the screens need anyway, not one made for the system's font alone.
void makeFirstFrameFonts(bool home, bool popup)
{
    QGuiApplication::setFont(themeFont(kBodyTextSize, QFont::Normal));
    QFontMetricsF(QGuiApplication::font()).height();
    if (home) {
        const std::pair<int, QFont::Weight> styles[] = {
            {kButtonTextSize, QFont::Bold},       {kBodyTextSize, QFont::Normal}, {kBigNumberTextSize, QFont::Bold},
            {kBadgeTitleTextSize, QFont::Normal}, {kLogoTextSize, QFont::Bold},
        };
        for (const auto &[size, weight] : styles)
            QFontMetricsF(themeFont(size, weight)).height();
    }
    // A pop-up's title; its text is in the body's font.
    if (popup)
        QFontMetricsF(themeFont(kTitleTextSize, QFont::Bold)).height();
}

// The picture of the screen is the window as shown; it lives and dies with the window.
class WindowCapture final : public QObject, public ScreenCapture {
public:
    explicit WindowCapture(QQuickWindow *window) : QObject(window), m_window(window) {}
    QImage capture() override { return m_window->grabWindow(); }

private:
    QQuickWindow *m_window;
};

// The window opens at 1024 x 768 (Main.qml) and the design of 2048 x 1536 units scales to fit it.
qreal firstWindowPixelsPerUnit()
{
    constexpr qreal kWindowWidth = 1024, kWindowHeight = 768, kDesignWidth = 2048, kDesignHeight = 1536;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return std::min(kWindowWidth / kDesignWidth, kWindowHeight / kDesignHeight) * (screen ? screen->devicePixelRatio() : 1);
}

// Start-up allocates some tens of megabytes in small pieces. By default the heap grows 128 KiB at
// a time, each a system call and page-table work on the way to the first frame; asked for in
// 16 MiB steps, it makes a few, and pages never touched cost no memory. Once the first frame is
// out the heap grows by the default step again.
// Setting any of these turns off glibc's own rule for large blocks, which raises the size from
// which a block gets pages of its own to the largest such block freed (a screen's images, every
// time a screen is entered). Left at its first 128 KiB, each of those blocks is mapped, faulted in
// page by page and unmapped again. So after the first frame the size is set where the rule
// would take it for a window's images, and freed memory above twice that goes back to the system.
void growHeapInLargeSteps(bool large)
{
#if defined(__GLIBC__)
    mallopt(M_TOP_PAD, large ? 16 << 20 : 128 << 10);
    if (!large) {
        mallopt(M_MMAP_THRESHOLD, 4 << 20);
        mallopt(M_TRIM_THRESHOLD, 8 << 20);
    }
#else
    Q_UNUSED(large);
#endif
}

// The painter shares a large translucent fill (a pop-up's cover over the whole window) among
// threads of Qt's pool, which it starts at the first such fill: about a millisecond on the way to
// the frame. A fill of as many lines, one pixel wide, from a thread outside the pool starts them.
void startFillThreads()
{
    QImage lines(1, 1024, QImage::Format_ARGB32_Premultiplied);
    lines.fill(Qt::transparent);
    QPainter(&lines).fillRect(lines.rect(), QColor(0, 0, 0, 128));
}

// The QML file of an artwork element, as Theme.artworkUrl names it: "introDisclaimer" is
// assets/artwork/IntroDisclaimer.qml.
QUrl artworkUrl(const QString &element)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/VayloDiary/assets/artwork/") + element.left(1).toUpper() + element.mid(1) +
                QStringLiteral(".qml"));
}

// Qt Quick's types are registered on a worker thread while the main thread makes the QML engine,
// and waited for before the engine reads any QML.
std::shared_future<void> &quickRegistration()
{
    static std::shared_future<void> registration;
    return registration;
}

// Registers Qt Quick's types, about a third of what the loader thread does before the first
// screen's view can be made, and a bare window's wait too. The import of QtQuick then finds them
// registered: the function it would call is replaced by one that does nothing, since registering
// them twice would cost as much again. No plugin library is loaded either way.
// The process's first import of QtQuick must name no version: Qt refuses a versioned first import
// of a module that holds types already. The diary's engine reads the home screen's view first,
// and every QML file of the diary imports QtQuick without a version; once imported, any import
// of it is served.
void registerQuickTypes()
{
    const QString uri = QStringLiteral("QtQuick");
    // An engine of this process has imported QtQuick already.
    if (QQmlMetaType::typeModule(uri, QTypeRevision::fromMajorVersion(QT_VERSION_MAJOR)))
        return;
    qml_register_types_QtQuick();
    QQmlMetaType::qmlRemoveModuleRegistration(uri);
    QQmlMetaType::qmlInsertModuleRegistration(uri, [] {});
    step("Qt Quick's types registered (worker thread)");
}

// The fonts are read and registered beside the main thread's own start (the QML engine and the
// app object), and waited for before the window's QML lays out any text.
std::shared_future<void> &fontRegistration()
{
    static std::shared_future<void> registration;
    return registration;
}

} // namespace

void DiaryApplication::beginPreparingProcess(bool quickTypes)
{
    static bool done = false;
    if (done)
        return;
    done = true;
    growHeapInLargeSteps(true);
    if (quickTypes)
        quickRegistration() = std::async(std::launch::async, registerQuickTypes).share();
    qml_register_types_VayloDiary();
    [[maybe_unused]] volatile auto workerScriptTypes = &qml_register_types_QtQml_WorkerScript;
    fontRegistration() = std::async(std::launch::async, [] {
        for (const char *f : {":/assets/fonts/Quicksand-Regular.ttf",
                              ":/assets/fonts/Quicksand-Bold.ttf"})
            QFontDatabase::addApplicationFont(QString::fromLatin1(f));
        step("fonts registered (worker thread)");
    }).share();
}

void DiaryApplication::waitForFonts()
{
    if (fontRegistration().valid())
        fontRegistration().wait();
}

void DiaryApplication::prepareProcess()
{
    beginPreparingProcess(false);
    waitForFonts();
}

DiaryApplication::DiaryApplication(Options options) : m_preparing((step("begin"), beginPreparingProcess(true), true))
{
    step("QML engine made");
    m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    Translations::instance().addEngine(&m_engine);
    if (quickRegistration().valid())
        quickRegistration().wait();
    step("Qt Quick's types ready");
    // The QML is read on the engine's loader thread while the diary is opened: first the home
    // screen's view (nearly every start opens on it), then the window's.
    readAhead(HomeScreen::homeViewUrl());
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
    step("app object made");
}

DiaryApplication::~DiaryApplication()
{
    waitForFonts();
    if (m_fillThreads.valid())
        m_fillThreads.wait();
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
    // The diary is opened and its first screen entered before the window is there. The screen's
    // view is made while the loader thread still reads the window's QML, and placed in the window
    // once that has loaded.
    m_app->openDiary();
    step("diary opened");
    ScreenController *first = m_app->screen();
    const bool home = !first || first->viewUrl() == HomeScreen::homeViewUrl();
    if (!home)
        readAhead(first->viewUrl());
    const bool popup = m_app->popups().isOpen();
    if (popup)
        m_fillThreads = std::async(std::launch::async, startFillThreads);
    waitForFonts();
    step("fonts ready");
    makeFirstFrameFonts(home, popup);
    step("first frame's fonts made");
    // A pop-up open from the start (the first start's disclaimer) shows its title and text on the
    // first frame: they are read ahead too, rather than on the main thread when the window loads.
    // Asked for only now: while the loader thread registers Qt Quick's types, asking for a file
    // waits for it, and the first screen's view would wait for that loader anyway.
    if (popup) {
        for (const QString &element : {m_app->popups().titleElement(), m_app->popups().textElement()})
            if (!element.isEmpty())
                readAhead(artworkUrl(element));
        step("pop-up read ahead");
    }
    installDrawnAccessibleBoxes();
    m_host = std::make_unique<QmlViewHost>(m_engine, nullptr);
    m_host->setExpectedPixelsPerUnit(firstWindowPixelsPerUnit());
    m_app->setViewHost(m_host.get());
    step("first screen's view made");
    m_engine.setInitialProperties({{QStringLiteral("app"), QVariant::fromValue<QObject *>(m_app.get())}});
    m_engine.load(mainWindowUrl());
    step("window made");
    QQuickWindow *w = window();
    if (!w)
        return false;
    // The window's own boxes (the menu's, a pop-up's) are drawn beside the first frame's start.
    RoundedBox::drawImagesAhead(0);
    auto *area = w->findChild<QQuickItem *>(QStringLiteral("screenArea"));
    if (!area)
        return false;
    m_host->setScreenArea(area);
    m_app->setScreenCapture(new WindowCapture(w));
    m_readAhead.clear();
    if (lcStartup().isDebugEnabled()) {
        auto shown = std::make_shared<bool>(false);
        auto at = [shown](const char *what) { return [shown, what] { if (!*shown) step(what); }; };
        QObject::connect(w, &QQuickWindow::beforeSynchronizing, w, at("first frame: sync"), Qt::DirectConnection);
        QObject::connect(w, &QQuickWindow::afterSynchronizing, w, at("first frame: synced"), Qt::DirectConnection);
        QObject::connect(w, &QQuickWindow::beforeRendering, w, at("first frame: render"), Qt::DirectConnection);
        QObject::connect(w, &QQuickWindow::afterRendering, w, at("first frame: rendered"), Qt::DirectConnection);
        QObject::connect(w, &QQuickWindow::frameSwapped, w, [shown] {
            if (!std::exchange(*shown, true))
                step("first frame swapped");
        }, Qt::DirectConnection);
    }
    // The day's backup copies the database on a worker thread: it begins once the first frame is
    // out, so that it never competes with it.
    m_firstFrame = QObject::connect(w, &QQuickWindow::frameSwapped, m_app.get(), [this] {
        QObject::disconnect(m_firstFrame);
        growHeapInLargeSteps(false);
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
