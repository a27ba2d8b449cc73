#pragma once

// Images drawn once and shown again at their own pixels: what the rounded boxes, a badge's
// marks, the archive's buttons and a pie's labels have in common. Each draws its look into an
// image at the pixels it covers in its window, keeps it in a cache shared by every item of the
// same look, shows it on the window's whole pixels (sharp, and a copy for the software renderer
// rather than a scaling), and draws again when the window's scale changes.

#include <QHash>
#include <QImage>
#include <QMatrix4x4>
#include <QMutex>
#include <QMutexLocker>
#include <QPointF>
#include <QQuickItem>
#include <QSGTransformNode>

#include <functional>
#include <utility>

class QQuickWindow;
class QSGImageNode;

namespace vaylo {

// Pixels per unit of an item on screen: its scale to its window times the device pixel ratio;
// 1 outside a window.
qreal pixelsPerUnitOf(const QQuickItem &item);

// Drawn images by their look (`Key`, with == and qHash), bounded by the bytes of the images it
// holds: past the bound it starts again (a node showing an image keeps its own texture). Images
// are shared, not copied, with those who ask. Any thread may ask: the render threads of several
// windows draw boxes at once.
template <typename Key> class DrawnImageCache {
public:
    explicit DrawnImageCache(qsizetype mostBytes) : m_mostBytes(mostBytes) {}

    // The image of `key`, drawn by `draw()` the first time it is asked for.
    template <typename Draw> QImage get(const Key &key, Draw &&draw)
    {
        QMutexLocker lock(&m_lock);
        if (auto found = m_images.constFind(key); found != m_images.cend())
            return *found;
        QImage image = std::forward<Draw>(draw)();
        if (m_bytes + image.sizeInBytes() > m_mostBytes) {
            m_images.clear();
            m_bytes = 0;
        }
        m_bytes += image.sizeInBytes();
        ++m_drawn;
        m_images.insert(key, image);
        return image;
    }
    // How many images it has drawn, and how many bytes it holds now.
    int drawn() const
    {
        QMutexLocker lock(&m_lock);
        return m_drawn;
    }
    qsizetype bytes() const
    {
        QMutexLocker lock(&m_lock);
        return m_bytes;
    }

private:
    mutable QMutex m_lock;
    QHash<Key, QImage> m_images;
    qsizetype m_bytes = 0;
    const qsizetype m_mostBytes;
    int m_drawn = 0;
};

// The transform from an image's pixels, drawn at `pixelsPerUnit`, to units of `item` that puts
// the image's top-left corner on the window's whole pixel nearest `at` (units of `item`): every
// pixel of the image then covers one pixel of the window, and a seam between two pieces of it
// falls between two pixels rather than across one. The identity outside a window.
QMatrix4x4 wholePixelMatrix(const QQuickItem &item, qreal pixelsPerUnit, QPointF at = {});

// One image shown at its own pixels, its top-left corner on the window's whole pixel nearest
// the place it is given: a transform from the image's pixels to item units over an image node.
// A texture is made only when the image shown changes.
class WholePixelImageNode final : public QSGTransformNode {
public:
    explicit WholePixelImageNode(QQuickWindow &window);

    // Shows `image`, drawn at `pixelsPerUnit`, with its top-left corner at `at` (units of `item`).
    // Placed again on every call: an item that moves on screen (scrolled) calls it again.
    void show(const QQuickItem &item, const QImage &image, qreal pixelsPerUnit, QPointF at = {});

private:
    QQuickWindow &m_window;
    QSGImageNode *m_image;
    qint64 m_shown = 0;   // the image's cache key
};

// Tells an item when its scale in its window may have changed: the window resized (the design
// scales to it), the item moved to another window, or the device's pixel ratio changed. The item
// passes on its itemChange() calls.
class WindowScaleWatch {
public:
    explicit WindowScaleWatch(std::function<void()> changed) : m_changed(std::move(changed)) {}
    ~WindowScaleWatch();
    WindowScaleWatch(const WindowScaleWatch &) = delete;
    WindowScaleWatch &operator=(const WindowScaleWatch &) = delete;

    void itemChange(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData &value);

private:
    std::function<void()> m_changed;
    QMetaObject::Connection m_width;
    QMetaObject::Connection m_height;
};

} // namespace vaylo
