#pragma once

// A filled rounded rectangle with an optional border, drawn the way a Qt Quick Rectangle with
// the same color, radius, border.color and border.width looks, but cheap to show: one nine-patch
// node over a small image of its corners, drawn at the resolution the box is shown at, whose
// straight sides and middle stretch to the box's size. The nine-patch lies on the window's whole
// pixels, so that the joins of its pieces fall between pixels at every scale (a join across a
// pixel shows as a dark line on the software renderer); where the corners meet, the image spans
// the box that way. As with a whole image, a box moved on screen by its parent alone (scrolled)
// keeps its place on whole pixels only by whole pixels, until it is drawn again.
//
// The corner images live in one cache for the whole process (DrawnImageCache), keyed by their
// look in pixels, so a second box of the same look draws nothing; each box's node owns the
// texture made from it, which goes with the node (and so with the window's scene graph).

#include "platform/DrawnImage.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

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

    // How many corner and whole-box images the process has drawn.
    static int circleImagesDrawn();

signals:
    void colorChanged();
    void radiusChanged();
    void wholeImageChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:

    QColor m_color{Qt::white};
    qreal m_radius = 0;
    bool m_wholeImage = false;
    RoundedBoxBorder m_border;
    // The window's size sets the scale of the design, and with it the pixels of a corner.
    WindowScaleWatch m_scaleWatch{[this] { update(); }};
};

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

// A rounded box as one image of its pixels, drawn at `pixelsPerUnit` (radius and border in units,
// as a box clamps them): from the cache that shares it with every box of this look and size, or
// drawn afresh for an image of one's own (to draw on, as the archive's buttons and a pie's labels
// do before they keep the result in their own cache).
QImage wholeBoxImage(const WholeBox &box, qreal pixelsPerUnit);
QImage drawWholeBox(const WholeBox &box, qreal pixelsPerUnit);

} // namespace vaylo
