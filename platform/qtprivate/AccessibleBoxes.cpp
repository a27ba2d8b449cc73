#include "platform/qtprivate/AccessibleBoxes.h"

#include "platform/qtprivate/QtPrivateVersion.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>

#if VAYLO_QT_PRIVATE_BUILT
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>
#endif

namespace vaylo {

#if VAYLO_QT_PRIVATE_BUILT
namespace {

// Qt Quick's own interface, but for its box: the item's rectangle mapped to the scene, so that
// the scale of every parent counts, then to the screen.
class DrawnBoxItem final : public QAccessibleQuickItem {
public:
    explicit DrawnBoxItem(QQuickItem *item) : QAccessibleQuickItem(item) {}

    QRect rect() const override
    {
        QQuickItem *i = item();
        if (!i->window() || !i->isVisible() || qFuzzyIsNull(i->opacity()))
            return {};
        QSizeF size(i->width(), i->height());
        // As Qt Quick does for an item without a size: its implicit size, else its parent's box.
        if (size.isEmpty())
            size = QSizeF(i->implicitWidth(), i->implicitHeight());
        QQuickItem *measured = i;
        if (size.isEmpty() && i->parentItem()) {
            measured = i->parentItem();
            size = QSizeF(measured->width(), measured->height());
        }
        const QRectF scene = measured->mapRectToScene(QRectF(QPointF(), size));
        const QPointF topLeft = measured == i ? scene.topLeft() : i->mapToScene(QPointF());
        const QPoint screen = i->window()->mapToGlobal(topLeft.toPoint());
        return QRect(screen, scene.size().toSize());
    }
};

QAccessibleInterface *drawnBoxFactory(const QString &className, QObject *object)
{
    Q_UNUSED(className);
    if (!object || !object->isQuickItemType())
        return nullptr;
    auto *item = static_cast<QQuickItem *>(object);
    // Only the items Qt Quick itself makes accessible (an Accessible role, a control).
    if (!QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    return new DrawnBoxItem(item);
}

} // namespace
#endif

bool installDrawnAccessibleBoxes()
{
#if VAYLO_QT_PRIVATE_BUILT
    static const bool installed = [] {
        if (!qtprivate::available())
            return false;
        QAccessible::installFactory(&drawnBoxFactory);
        return true;
    }();
    return installed;
#else
    return false;
#endif
}

} // namespace vaylo
