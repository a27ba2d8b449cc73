#pragma once

#include "app/VayloDiary.h"

#include <QHash>
#include <QPointer>
#include <QUrl>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;

namespace vaylo {

// Builds each screen's QML view inside the screen area of the main window. The first view may be
// made before the window is there (without a screen area): setScreenArea() then places it.
class QmlViewHost final : public ViewHost {
public:
    QmlViewHost(QQmlEngine &engine, QQuickItem *screenArea);
    QObject *createView(ScreenController &controller) override;
    void removeView(QObject *view) override;
    // Waits for the next frame of the window, when there is one to wait for: destroying a view
    // takes as long as a good part of making the next one. A view kept between visits is hidden
    // and kept with its controller instead, until the next visit.
    void retire(QObject *view, QObject *controller) override;
    void dropKeptViews() override;
    void setScreenArea(QQuickItem *screenArea);

private:
    // A view kept between visits to its screen, and the controller it shows meanwhile.
    struct Kept {
        QPointer<QQuickItem> view;
        QPointer<QObject> controller;
    };
    QQmlComponent *component(const QUrl &url);
    // A view kept between visits has two steps of its own. Made inactive as its screen is left:
    // hidden, out of reach, kept with the controller it shows (itself inactive by then). Made
    // active with the next visit's controller: given it, then shown.
    void keepInactive(QQuickItem &view, ScreenController &controller);
    bool makeActive(QQuickItem &view, ScreenController &controller);
    // The kept view of the controller's screen, made active with it; none when there is none.
    QObject *takeKeptView(ScreenController &controller);
    // Destroys the view, then the controller, once the window's next frame is out.
    void destroyAfterNextFrame(QObject *view, QObject *controller);

    QQmlEngine &m_engine;
    QPointer<QQuickItem> m_area;
    QList<QPointer<QQuickItem>> m_unplaced;      // made while there was no screen area
    QHash<QUrl, QQmlComponent *> m_components;   // compiled once, reused on every entry
    QHash<QUrl, Kept> m_kept;                    // one view at most for each screen
    static constexpr int kLongestWaitMs = 500;
};

} // namespace vaylo
