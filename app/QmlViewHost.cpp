#include "app/QmlViewHost.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <utility>

namespace vaylo {

QmlViewHost::QmlViewHost(QQmlEngine &engine, QQuickItem *screenArea) : m_engine(engine), m_area(screenArea) {}

QQmlComponent *QmlViewHost::component(const QUrl &url)
{
    auto it = m_components.find(url);
    if (it != m_components.end())
        return *it;
    auto *c = new QQmlComponent(&m_engine, url, QQmlComponent::PreferSynchronous, &m_engine);
    m_components.insert(url, c);
    return c;
}

QObject *QmlViewHost::createView(ScreenController &controller)
{
    if (QObject *kept = takeKeptView(controller))
        return kept;
    QQmlComponent *c = component(controller.viewUrl());
    if (!c->isReady()) {
        for (const auto &e : c->errors())
            qWarning("screen view failed to load: %s", qPrintable(e.toString()));
        return nullptr;
    }
    // The view is placed in the screen area before its bindings are first evaluated: what depends
    // on the window (the pixels a chart is painted at) is worked out once, for the window.
    QObject *view = c->beginCreate(m_engine.rootContext());
    if (!view) {
        for (const auto &e : c->errors())
            qWarning("screen view failed to load: %s", qPrintable(e.toString()));
        return nullptr;
    }
    c->setInitialProperties(view, {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(&controller)}});
    auto *item = qobject_cast<QQuickItem *>(view);
    if (item && m_area) {
        item->setParentItem(m_area);
        item->setParent(m_area);
    }
    c->completeCreate();
    if (c->isError()) {
        for (const auto &e : c->errors())
            qWarning("screen view failed to load: %s", qPrintable(e.toString()));
        delete view;
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    if (item && !m_area)
        m_unplaced.append(item);
    return view;
}

void QmlViewHost::setScreenArea(QQuickItem *screenArea)
{
    m_area = screenArea;
    if (!m_area)
        return;
    for (const QPointer<QQuickItem> &item : std::exchange(m_unplaced, {})) {
        if (!item)
            continue;
        item->setParentItem(m_area);
        item->setParent(m_area);
    }
}

void QmlViewHost::removeView(QObject *view)
{
    if (auto *item = qobject_cast<QQuickItem *>(view)) {
        item->setVisible(false);
        item->setEnabled(false);
        item->setParentItem(nullptr);
    }
}

void QmlViewHost::retire(QObject *view, QObject *controller)
{
    QQuickWindow *window = m_area ? m_area->window() : nullptr;
    if (!window || !window->isExposed()) {
        ViewHost::retire(view, controller);
        return;
    }
    auto *screen = qobject_cast<ScreenController *>(controller);
    auto *item = qobject_cast<QQuickItem *>(view);
    if (item && screen && screen->viewKeptBetweenVisits() && !m_kept.contains(screen->viewUrl())) {
        keepInactive(*item, *screen);
        return;
    }
    if (view)
        removeView(view);
    destroyAfterNextFrame(view, controller);
}

void QmlViewHost::keepInactive(QQuickItem &view, ScreenController &controller)
{
    // Off the screen and out of reach at once, as any leaving view, with the controller it shows
    // (made inactive as its screen was left) until the next visit gives it another.
    view.setVisible(false);
    view.setEnabled(false);
    m_kept.insert(controller.viewUrl(), Kept{&view, &controller});
}

QObject *QmlViewHost::takeKeptView(ScreenController &controller)
{
    const auto it = m_kept.constFind(controller.viewUrl());
    if (it == m_kept.cend())
        return nullptr;
    const Kept kept = *it;
    m_kept.erase(it);
    QQuickItem *view = kept.view;
    if (!view) {
        if (kept.controller)
            kept.controller->deleteLater();
        return nullptr;
    }
    if (!kept.controller || !makeActive(*view, controller)) {
        removeView(view);
        destroyAfterNextFrame(view, kept.controller);
        return nullptr;
    }
    // The controller it showed goes as a leaving screen's does.
    destroyAfterNextFrame(nullptr, kept.controller);
    return view;
}

bool QmlViewHost::makeActive(QQuickItem &view, ScreenController &controller)
{
    // Every binding reads the new controller; the view starts its lists and charts at their
    // beginning as it takes it (its own handler of the change), as a view made afresh would.
    if (!view.setProperty("controller", QVariant::fromValue<QObject *>(&controller)))
        return false;
    view.setEnabled(true);
    view.setVisible(true);
    return true;
}

void QmlViewHost::dropKeptViews()
{
    for (const Kept &kept : std::exchange(m_kept, {}))
        delete kept.view.data();
}

void QmlViewHost::destroyAfterNextFrame(QObject *view, QObject *controller)
{
    QQuickWindow *window = m_area ? m_area->window() : nullptr;
    if (!window || !window->isExposed()) {
        if (view)
            view->deleteLater();
        if (controller)
            controller->deleteLater();
        return;
    }
    // Once the next frame is out, or after a while if none comes (a window that stops drawing).
    auto destroy = [view = QPointer<QObject>(view), controller = QPointer<QObject>(controller)] {
        if (view)
            view->deleteLater();
        if (controller)
            controller->deleteLater();
    };
    auto *guard = new QObject(window);
    auto once = [guard, destroy] {
        destroy();
        guard->deleteLater();
    };
    QObject::connect(window, &QQuickWindow::frameSwapped, guard, once, Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    QTimer::singleShot(kLongestWaitMs, guard, once);
}

} // namespace vaylo
