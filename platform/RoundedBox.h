#pragma once

// A filled rounded rectangle with an optional border, drawn the way a Qt Quick Rectangle with
// the same color, radius, border.color and border.width looks, but cheap to show: one nine-patch
// node over a small image of its corners, drawn at the resolution the box is shown at, whose
// straight sides and middle stretch to the box's size.
//
// The corner images live in one cache for the whole process, keyed by their look in pixels, so a
// second box of the same look draws nothing; each box's node owns the texture made from it, which
// goes with the node (and so with the window's scene graph).

#include <QColor>
#include <QImage>
#include <QMatrix4x4>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

class QQuickWindow;

namespace vaylo {

// The box's border, set in QML as `border.color` and `border.width`. As with a Rectangle, no
// border is drawn until one of the two is set; the width is rounded to whole units.
class RoundedBoxBorder : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY widthChanged)
    QML_ANONYMOUS

public:
    using QObject::QObject;

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal width() const { return m_width; }
    void setWidth(qreal width);

    // The width drawn, in item units: 0 while no border shows.
    qreal drawnWidth() const;

signals:
    void colorChanged();
    void widthChanged();

private:
    QColor m_color{Qt::black};
    qreal m_width = 1;
    bool m_set = false;
};

class RoundedBox : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(vaylo::RoundedBoxBorder *border READ border CONSTANT)
    // Drawn as one image of the whole box, shared by every box of the same look and size, rather
    // than as a nine-patch of its corners. For many boxes alike: the software renderer stretches
    // a nine-patch's sides and middle pixel by pixel, but shows an image at its own pixels as fast
    // as it copies it. A box too large for an image of its own is drawn as a nine-patch still.
    // The image is placed on whole pixels when the box is drawn: a box that moves on screen
    // without a change of its own (scrolled with its parent) needs an update() to stay sharp.
    Q_PROPERTY(bool wholeImage READ wholeImage WRITE setWholeImage NOTIFY wholeImageChanged)
    QML_ELEMENT

public:
    explicit RoundedBox(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    RoundedBoxBorder *border() { return &m_border; }
    bool wholeImage() const { return m_wholeImage; }
    void setWholeImage(bool whole);

    // How many corner images the process has drawn.
    static int circleImagesDrawn();
    // How many of them a box being shown needed that had never been asked for ahead: the scale
    // foreseen was wrong, or the box came too late.
    static int circleImagesNotDrawnAhead();
    // Draws, on a worker thread, the images of the boxes made since the last call, while the
    // screen they belong to is still being made and placed: the first frame then finds them
    // drawn. A box in a window is drawn at its scale there; one not yet in a window at its scale
    // in its screen times `designPixelsPerUnit`, the pixels per unit of the window the screen goes
    // to (0: not drawn ahead). Called as a screen has been made, and at the next turn of the
    // event loop after any box is made.
    static void drawImagesAhead(qreal designPixelsPerUnit);

signals:
    void colorChanged();
    void radiusChanged();
    void wholeImageChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:

    QColor m_color{Qt::white};
    qreal m_radius = 0;
    bool m_wholeImage = false;
    RoundedBoxBorder m_border;
    QPointer<QQuickWindow> m_watched;
    QMetaObject::Connection m_widthWatch;
    QMetaObject::Connection m_heightWatch;
};

// Pixels per unit of an item on screen: the scale of the item to its window times the device pixel
// ratio.
qreal pixelsPerUnitOf(const QQuickItem &item);

// The size in pixels of an item as a whole image, at `pixelsPerUnit`.
QSize wholeBoxPixels(const QQuickItem &item, qreal pixelsPerUnit);

// A whole box's image as wholeBoxImage() draws it: its pixels, radius and border in units.
struct WholeBox {
    QSize pixels;
    qreal radius = 0;
    qreal borderWidth = 0;
    QColor fill;
    QColor edge;
};

// A rounded box as one image of `pixels`, drawn at `pixelsPerUnit` (radius and border in units, as
// a box clamps them): the image the cache shares with every box of this look and size.
QImage wholeBoxImage(QSize pixels, qreal pixelsPerUnit, qreal radius, qreal borderWidth, const QColor &fill,
                     const QColor &edge);
QImage wholeBoxImage(const WholeBox &box, qreal pixelsPerUnit);

// An item that is no RoundedBox but shows images of whole boxes (a badge's marks): which ones it
// will show at a scale, so that they can be drawn ahead with the boxes of its screen.
class DrawnWithBoxes {
public:
    virtual std::vector<WholeBox> wholeBoxesAt(qreal pixelsPerUnit) const = 0;

protected:
    ~DrawnWithBoxes() = default;
};
// Queues `item`'s images to be drawn ahead with the boxes made beside it (RoundedBox::drawImagesAhead).
// Called as the item is complete.
void drawAheadWithBoxes(QQuickItem *item, const DrawnWithBoxes *shown);

// What shows an image of an item's pixels (from its top-left corner) on the window's whole
// pixels, in item units.
QMatrix4x4 onWholePixels(const QQuickItem &item, qreal pixelsPerUnit);

} // namespace vaylo
