#pragma once

#include "app/VayloDiary.h"

#include <QHash>
#include <QPointer>
#include <QUrl>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;

namespace vaylo {

// Builds each screen's QML view inside the screen area of the main window.
class QmlViewHost final : public ViewHost {
public:
    QmlViewHost(QQmlEngine &engine, QQuickItem *screenArea);
    QObject *createView(ScreenController &controller) override;
    void removeView(QObject *view) override;

private:
    QQmlComponent *component(const QUrl &url);

    QQmlEngine &m_engine;
    QPointer<QQuickItem> m_area;
    QHash<QUrl, QQmlComponent *> m_components;   // compiled once, reused on every entry
};

} // namespace vaylo
