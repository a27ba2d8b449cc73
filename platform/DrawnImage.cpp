/*
 * Places an image drawn in advance so that each of its pixels covers one pixel of the window.
 * pixelsPerUnitOf gives the resolution to draw at, wholePixelMatrix turns that same figure into a
 * transform snapped to the pixel grid, and WholePixelImageNode hangs the texture under that
 * transform. WindowScaleWatch calls back when the resolution may have changed, so that its owner
 * can draw and show again.
 */
#include "platform/DrawnImage.h"

#include <QMatrix4x4>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

#include <algorithm>
#include <cmath>

namespace vaylo {

qreal pixelsPerUnitOf(const QQuickItem &item)
{
    QQuickWindow *shownIn = item.window();
    if (!shownIn)
        return 1;
    // The item's scale to the window's content: the longer of its two unit steps there.
    const QPointF origin = item.mapToScene(QPointF(0, 0));
    const QPointF across = item.mapToScene(QPointF(1, 0)) - origin;
    const QPointF down = item.mapToScene(QPointF(0, 1)) - origin;
    return std::max(std::hypot(across.x(), across.y()), std::hypot(down.x(), down.y())) *
           shownIn->effectiveDevicePixelRatio();
}

QMatrix4x4 wholePixelMatrix(const QQuickItem &item, qreal pixelsPerUnit, QPointF at)
{
    QMatrix4x4 toUnits;
    if (item.window() && pixelsPerUnit > 0) {
        // The place in window pixels, and the whole pixel nearest it.
        const QPointF place = item.mapToScene(QPointF(0, 0)) * item.window()->effectiveDevicePixelRatio() + at * pixelsPerUnit;
        // With the item at scene x 10.3, a device pixel ratio of 1, `at` 0 and 2 pixels per unit,
        // the place is 10.3 and the nearest pixel 10, so the shift is -0.3 / 2 = -0.15 units.
        toUnits.translate(float(at.x() + (std::round(place.x()) - place.x()) / pixelsPerUnit),
                          float(at.y() + (std::round(place.y()) - place.y()) / pixelsPerUnit));
        toUnits.scale(float(1 / pixelsPerUnit), float(1 / pixelsPerUnit));
    }
    return toUnits;
}

WholePixelImageNode::WholePixelImageNode(QQuickWindow &window) : m_window(window), m_image(window.createImageNode())
{
    // The node deletes its old texture when show() sets another, and the last one when it goes
    // itself.
    m_image->setOwnsTexture(true);
    // Shown at its own pixels: smooth filtering there costs no more than a copy.
    m_image->setFiltering(QSGTexture::Linear);
    appendChildNode(m_image);
}

void WholePixelImageNode::show(const QQuickItem &item, const QImage &image, qreal pixelsPerUnit, QPointF at)
{
    const QMatrix4x4 toUnits = wholePixelMatrix(item, pixelsPerUnit, at);
    if (matrix() != toUnits)
        setMatrix(toUnits);
    // Copies of a QImage share their cache key, so an image that comes from a cache again keeps
    // its texture.
    if (m_shown != image.cacheKey()) {
        m_shown = image.cacheKey();
        m_image->setTexture(m_window.createTextureFromImage(image, QQuickWindow::TextureHasAlphaChannel));
        m_image->setRect(QRectF(QPointF(0, 0), image.size()));
    }
}

WindowScaleWatch::~WindowScaleWatch()
{
    QObject::disconnect(m_width);
    QObject::disconnect(m_height);
}

void WindowScaleWatch::itemChange(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData &value)
{
    if (change == QQuickItem::ItemSceneChange) {
        // The old window is let go first; otherwise its resizes would still call back.
        QObject::disconnect(m_width);
        QObject::disconnect(m_height);
        if (value.window) {
            m_width = QObject::connect(value.window, &QWindow::widthChanged, value.window, [this] { m_changed(); });
            m_height = QObject::connect(value.window, &QWindow::heightChanged, value.window, [this] { m_changed(); });
        }
        m_changed();
    } else if (change == QQuickItem::ItemDevicePixelRatioHasChanged) {
        m_changed();
    }
}

} // namespace vaylo
