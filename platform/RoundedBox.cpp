#include "RoundedBox.h"

#include "platform/DrawnImage.h"

#include <QImage>
#include <QMatrix4x4>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGNinePatchNode>
#include <QSGRectangleNode>
#include <QSGTexture>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>

namespace vaylo {

namespace {

// A corner image's look in pixels: the side of one corner, the radius and border width (both in
// sixteenths of a pixel), the fill and the border colour (0 where nothing of it shows). The image
// is a whole rounded square, two corners and two pixels of straight side wide.
struct CircleLook {
    int side = 0;
    int height = 0;   // a whole box: its size in pixels, side wide and height high; else 0
    int radius16 = 0;
    int border16 = 0;
    QRgb fill = 0;
    QRgb edge = 0;

    auto tie() const { return std::tie(side, height, radius16, border16, fill, edge); }
    friend bool operator==(const CircleLook &a, const CircleLook &b) { return a.tie() == b.tie(); }
};

size_t qHash(const CircleLook &look, size_t seed = 0)
{
    return qHashMulti(seed, look.side, look.height, look.radius16, look.border16, look.fill, look.edge);
}

QImage drawCircle(const CircleLook &look)
{
    // Two corners and, between them, two pixels of straight side to stretch; or the whole box.
    const bool whole = look.height > 0;
    const int width = whole ? look.side : 2 * look.side + 2;
    const int height = whole ? look.height : width;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    // The corners alone are symmetric both ways: one quarter is drawn and mirrored into the
    // others, a quarter of the work for a large circle.
    const int drawnWidth = whole ? width : width / 2;
    const int drawnHeight = whole ? height : height / 2;
    {
        QPainter painter(&image);
        painter.setClipRect(0, 0, drawnWidth, drawnHeight);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(0, 0, drawnWidth, drawnHeight, Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const qreal radius = look.radius16 / 16.0;
        const qreal border = look.border16 / 16.0;
        if (border > 0) {
            painter.setBrush(QColor::fromRgba(look.edge));
            painter.drawRoundedRect(QRectF(0, 0, width, height), radius, radius);
        }
        // The fill replaces the border's colour inside it, so a clear fill leaves a ring.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setBrush(QColor::fromRgba(look.fill));
        const qreal inner = std::max(qreal(0), radius - border);
        painter.drawRoundedRect(QRectF(border, border, width - 2 * border, height - 2 * border), inner, inner);
    }
    if (!whole) {
        for (int y = 0; y < drawnHeight; ++y) {
            auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < drawnWidth; ++x)
                row[width - 1 - x] = row[x];
            std::memcpy(image.scanLine(height - 1 - y), row, std::size_t(width) * sizeof(QRgb));
        }
    }
    return image;
}

// The corner images and the small whole boxes of every look of the app, at a few window sizes.
DrawnImageCache<CircleLook> &boxImages()
{
    static DrawnImageCache<CircleLook> images(8 * 1024 * 1024);
    return images;
}

QImage circleImage(const CircleLook &look)
{
    return boxImages().get(look, [&] { return drawCircle(look); });
}

// A whole box is drawn as one image up to this many pixels; a larger one as a nine-patch.
constexpr qint64 kMostWholePixels = 512 * 256;

// The look of a whole box's image.
CircleLook wholeBoxLook(const WholeBox &box, qreal pixelsPerUnit)
{
    CircleLook look;
    look.side = box.pixels.width();
    look.height = box.pixels.height();
    look.radius16 = qRound(box.radius * pixelsPerUnit * 16);
    look.border16 = qRound(box.borderWidth * pixelsPerUnit * 16);
    look.fill = box.fill.alpha() > 0 ? box.fill.rgba() : 0;
    look.edge = look.border16 > 0 ? box.edge.rgba() : 0;
    return look;
}

// How a box is drawn at a scale: its node's kind and, but for a plain one, its image's look.
struct BoxPlan {
    enum class Kind { None, Plain, Corners, Whole };
    Kind kind = Kind::None;
    qreal width = 0;      // in units, radius and border as a Rectangle clamps them
    qreal height = 0;
    qreal radius = 0;
    qreal border = 0;
    CircleLook look;      // for corners: the image's look
    qreal perUnit = 1;    // pixels of the image per unit
    QSize pixels;         // for corners: the box's size in pixels
    int padX = 0;         // for corners: the corners' side in pixels across and down, 0 where the
    int padY = 0;         // image spans the box that way
};

BoxPlan planBox(qreal w, qreal h, qreal radius, qreal borderWidth, const QColor &fill, const QColor &edge, bool wholeImage,
                qreal pixels)
{
    BoxPlan plan;
    // As a Rectangle: the radius at most half the shorter side, the border at most half of it too.
    const qreal half = std::min(w, h) / 2;
    const qreal r = std::clamp(radius, qreal(0), half);
    const qreal b = std::min(borderWidth, half);
    const bool filled = fill.alpha() > 0;
    const qreal corner = std::max(r, b);
    const bool corners = corner > 0 && (filled || b > 0);
    if (w <= 0 || h <= 0 || pixels <= 0 || (!corners && !filled))
        return plan;
    plan.width = w;
    plan.height = h;
    plan.radius = r;
    plan.border = b;

    // A whole box is drawn at the pixels it covers, so that it is shown pixel for pixel.
    const int wholeWidth = std::max(1, qRound(w * pixels));
    const int wholeHeight = std::max(1, qRound(h * pixels));
    if (corners && wholeImage && qint64(wholeWidth) * wholeHeight <= kMostWholePixels) {
        plan.kind = BoxPlan::Kind::Whole;
        plan.look = wholeBoxLook({QSize(wholeWidth, wholeHeight), r, b, fill, edge}, pixels);
        plan.perUnit = pixels;
        return plan;
    }
    if (!corners) {
        plan.kind = BoxPlan::Kind::Plain;
        return plan;
    }
    // The corner image is drawn at the pixels the box is shown at, and the node lays it out on
    // the window's whole pixels: each piece of the nine-patch then covers whole pixels, and no
    // join between two pieces shows as a line. Where the corners meet, or leave less than two
    // pixels between them, the image spans the box that way and nothing of it is stretched.
    plan.kind = BoxPlan::Kind::Corners;
    const int side = std::max(1, int(std::ceil(corner * pixels - 1e-3)));
    plan.perUnit = pixels;
    plan.pixels = QSize(wholeWidth, wholeHeight);
    const int across = 2 * side + 2;
    plan.padX = wholeWidth > across ? side : 0;
    plan.padY = wholeHeight > across ? side : 0;
    if (plan.padX == 0 || plan.padY == 0) {
        plan.look.side = plan.padX == 0 ? wholeWidth : across;
        plan.look.height = plan.padY == 0 ? wholeHeight : across;
    } else {
        plan.look.side = side;
    }
    plan.look.radius16 = qRound(r * pixels * 16);
    plan.look.border16 = qRound(b * pixels * 16);
    plan.look.fill = filled ? fill.rgba() : 0;
    plan.look.edge = plan.look.border16 > 0 ? edge.rgba() : 0;
    return plan;
}

// The box's node: it scales its child from the pixels of the corner image to item units. The
// child is one nine-patch of the image (corners as drawn, sides and middle stretched), an image
// of the whole box or, for a box without corners, a plain rectangle.
class BoxNode : public QSGTransformNode {
public:
    using Kind = BoxPlan::Kind;
    Kind kind() const { return m_kind; }
    void setKind(Kind kind) { m_kind = kind; }
    // Whether the nine-patch shows this look already; remembers it.
    bool shows(const CircleLook &look)
    {
        const bool same = m_hasLook && m_look == look;
        m_look = look;
        m_hasLook = true;
        return same;
    }

private:
    Kind m_kind = Kind::Plain;
    bool m_hasLook = false;
    CircleLook m_look;
};

} // namespace

void RoundedBoxBorder::setColor(const QColor &color)
{
    m_set = true;
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
}

void RoundedBoxBorder::setWidth(qreal width)
{
    m_set = true;
    if (qFuzzyCompare(width, m_width))
        return;
    m_width = width;
    emit widthChanged();
}

qreal RoundedBoxBorder::drawnWidth() const
{
    if (!m_set || m_color.alpha() == 0)
        return 0;
    return std::max(0, qRound(m_width));
}

RoundedBox::RoundedBox(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(&m_border, &RoundedBoxBorder::colorChanged, this, &QQuickItem::update);
    connect(&m_border, &RoundedBoxBorder::widthChanged, this, &QQuickItem::update);
}

void RoundedBox::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
    emit colorChanged();
}

QImage wholeBoxImage(const WholeBox &box, qreal pixelsPerUnit)
{
    return circleImage(wholeBoxLook(box, pixelsPerUnit));
}

QImage drawWholeBox(const WholeBox &box, qreal pixelsPerUnit)
{
    return drawCircle(wholeBoxLook(box, pixelsPerUnit));
}

QSize wholeBoxPixels(const QQuickItem &item, qreal pixelsPerUnit)
{
    return QSize(std::max(1, qRound(item.width() * pixelsPerUnit)), std::max(1, qRound(item.height() * pixelsPerUnit)));
}

void RoundedBox::setWholeImage(bool whole)
{
    if (whole == m_wholeImage)
        return;
    m_wholeImage = whole;
    update();
    emit wholeImageChanged();
}

void RoundedBox::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    update();
    emit radiusChanged();
}

int RoundedBox::circleImagesDrawn()
{
    return boxImages().drawn();
}

void RoundedBox::itemChange(ItemChange change, const ItemChangeData &value)
{
    m_scaleWatch.itemChange(change, value);
    if (change == ItemParentHasChanged)
        update();
    QQuickItem::itemChange(change, value);
}

void RoundedBox::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    // Moved, it is placed on whole pixels again.
    if (newGeometry != oldGeometry)
        update();
    QQuickItem::geometryChange(newGeometry, oldGeometry);
}

QSGNode *RoundedBox::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    const BoxPlan plan = window() ? planBox(width(), height(), m_radius, m_border.drawnWidth(), m_color,
                                            m_border.color(), m_wholeImage, pixelsPerUnitOf(*this))
                                  : BoxPlan{};
    const BoxNode::Kind kind = plan.kind;
    if (kind == BoxNode::Kind::None) {
        delete oldNode;
        return nullptr;
    }

    auto *root = static_cast<BoxNode *>(oldNode);
    if (!root || root->kind() != kind) {
        delete oldNode;
        root = new BoxNode;
        root->setKind(kind);
        if (kind == BoxNode::Kind::Whole) {
            root->appendChildNode(new WholePixelImageNode(*window()));
        } else if (kind == BoxNode::Kind::Corners) {
            root->appendChildNode(window()->createNinePatchNode());
        } else {
            root->appendChildNode(window()->createRectangleNode());
        }
    }

    if (kind == BoxNode::Kind::Plain) {
        auto *rect = static_cast<QSGRectangleNode *>(root->firstChild());
        rect->setRect(QRectF(0, 0, plan.width, plan.height));
        rect->setColor(m_color);
        return root;
    }

    if (kind == BoxNode::Kind::Whole) {
        // The transform stays the identity: the image node places itself on whole pixels.
        static_cast<WholePixelImageNode *>(root->firstChild())->show(*this, circleImage(plan.look), plan.perUnit);
        return root;
    }

    const QMatrix4x4 toUnits = wholePixelMatrix(*this, plan.perUnit);
    if (root->matrix() != toUnits)
        root->setMatrix(toUnits);
    auto *patch = static_cast<QSGNinePatchNode *>(root->firstChild());
    if (!root->shows(plan.look)) {
        // The nine-patch owns its texture; the image under it is the shared one.
        patch->setTexture(window()->createTextureFromImage(circleImage(plan.look), QQuickWindow::TextureHasAlphaChannel));
    }
    patch->setDevicePixelRatio(1);
    patch->setPadding(plan.padX, plan.padY, plan.padX, plan.padY);
    patch->setBounds(QRectF(QPointF(0, 0), plan.pixels));
    patch->update();
    return root;
}

} // namespace vaylo
