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
    // The pixels per unit the screen area will have in its window, for a view made before the
    // area is there: its boxes' images are drawn ahead at that scale.
    void setExpectedPixelsPerUnit(qreal pixels) { m_expectedPixels = pixels; }

private:
    // A view kept between visits to its screen, and the controller it shows meanwhile.
    struct Kept {
        QPointer<QQuickItem> view;
        QPointer<QObject> controller;
    };
    QQmlComponent *component(const QUrl &url);
    // The kept view of the controller's screen, given the controller; none when there is none.
    QObject *takeKeptView(ScreenController &controller);
    // Destroys the view, then the controller, once the window's next frame is out.
    void destroyAfterNextFrame(QObject *view, QObject *controller);

    QQmlEngine &m_engine;
    QPointer<QQuickItem> m_area;
    QList<QPointer<QQuickItem>> m_unplaced;      // made while there was no screen area
    QHash<QUrl, QQmlComponent *> m_components;   // compiled once, reused on every entry
    qreal m_expectedPixels = 0;
    QHash<QUrl, Kept> m_kept;                    // one view at most for each screen
    static constexpr int kLongestWaitMs = 500;
};

} // namespace vaylo
