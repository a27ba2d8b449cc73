#include "RoundedBox.h"

#include <QImage>
#include <QMatrix4x4>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QQuickWindow>
#include <QSGNinePatchNode>
#include <QSGRectangleNode>
#include <QSGTexture>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace vaylo {

namespace {

// A corner image's look in pixels: the side of one corner, the radius and border width (both in
// sixteenths of a pixel), the fill and the border colour (0 where nothing of it shows). The image
// is a whole rounded square, two corners and two pixels of straight side wide.
struct CircleLook {
    int side = 0;
    int radius16 = 0;
    int border16 = 0;
    QRgb fill = 0;
    QRgb edge = 0;

    auto tie() const { return std::tie(side, radius16, border16, fill, edge); }
    friend bool operator<(const CircleLook &a, const CircleLook &b) { return a.tie() < b.tie(); }
};

// The circle images of the whole process. Render threads of several windows may ask at once.
QMutex circlesLock;
std::map<CircleLook, QImage> circles;
int circlesDrawn = 0;

QImage drawCircle(const CircleLook &look)
{
    // Two corners and, between them, two pixels of straight side to stretch.
    const int side = 2 * look.side + 2;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const qreal radius = look.radius16 / 16.0;
    const qreal border = look.border16 / 16.0;
    if (border > 0) {
        painter.setBrush(QColor::fromRgba(look.edge));
        painter.drawRoundedRect(QRectF(0, 0, side, side), radius, radius);
    }
    // The fill replaces the border's colour inside it, so a clear fill leaves a ring.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setBrush(QColor::fromRgba(look.fill));
    const qreal inner = std::max(qreal(0), radius - border);
    painter.drawRoundedRect(QRectF(border, border, side - 2 * border, side - 2 * border), inner, inner);
    return image;
}

// The images kept at most: enough for every look of the app at a few window sizes. Past it the
// cache starts again (textures made from the images keep their own copy).
constexpr std::size_t kMostImages = 512;

QImage circleImage(const CircleLook &look)
{
    QMutexLocker lock(&circlesLock);
    auto found = circles.find(look);
    if (found == circles.end()) {
        if (circles.size() >= kMostImages)
            circles.clear();
        found = circles.emplace(look, drawCircle(look)).first;
        ++circlesDrawn;
    }
    return found->second;
}

// The box's node: it scales its child from the pixels of the corner image to item units. The
// child is one nine-patch of the image (corners as drawn, sides and middle stretched) or, for a
// box without corners, a plain rectangle.
class BoxNode : public QSGTransformNode {
public:
    bool showsCorners() const { return m_corners; }
    void setCorners(bool corners) { m_corners = corners; }
    // Whether the nine-patch shows this look already; remembers it.
    bool shows(const CircleLook &look)
    {
        const bool same = m_hasLook && !(m_look < look) && !(look < m_look);
        m_look = look;
        m_hasLook = true;
        return same;
    }

private:
    bool m_corners = false;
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
    QMutexLocker lock(&circlesLock);
    return circlesDrawn;
}

void RoundedBox::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemSceneChange) {
        // The window's size sets the scale of the design, and with it the pixels of a corner.
        disconnect(m_widthWatch);
        disconnect(m_heightWatch);
        m_watched = value.window;
        if (m_watched) {
            m_widthWatch = connect(m_watched, &QWindow::widthChanged, this, &QQuickItem::update);
            m_heightWatch = connect(m_watched, &QWindow::heightChanged, this, &QQuickItem::update);
        }
    }
    if (change == ItemSceneChange || change == ItemParentHasChanged || change == ItemDevicePixelRatioHasChanged)
        update();
    QQuickItem::itemChange(change, value);
}

void RoundedBox::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    if (newGeometry.size() != oldGeometry.size())
        update();
    QQuickItem::geometryChange(newGeometry, oldGeometry);
}

qreal RoundedBox::pixelsPerUnit() const
{
    QQuickWindow *shownIn = window();
    if (!shownIn)
        return 1;
    const QPointF origin = mapToScene(QPointF(0, 0));
    const QPointF across = mapToScene(QPointF(1, 0)) - origin;
    const QPointF down = mapToScene(QPointF(0, 1)) - origin;
    const qreal scale = std::max(std::hypot(across.x(), across.y()), std::hypot(down.x(), down.y()));
    return scale * shownIn->effectiveDevicePixelRatio();
}

QSGNode *RoundedBox::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    const qreal w = width();
    const qreal h = height();
    // As a Rectangle: the radius at most half the shorter side, the border at most half of it too.
    const qreal half = std::min(w, h) / 2;
    const qreal r = std::clamp(m_radius, qreal(0), half);
    const qreal b = std::min(m_border.drawnWidth(), half);
    const bool filled = m_color.alpha() > 0;
    const qreal corner = std::max(r, b);
    const bool corners = corner > 0 && (filled || b > 0);
    if (w <= 0 || h <= 0 || !window() || (!corners && !filled)) {
        delete oldNode;
        return nullptr;
    }

    auto *root = static_cast<BoxNode *>(oldNode);
    if (!root || root->showsCorners() != corners) {
        delete oldNode;
        root = new BoxNode;
        root->setCorners(corners);
        if (corners)
            root->appendChildNode(window()->createNinePatchNode());
        else
            root->appendChildNode(window()->createRectangleNode());
    }

    if (!corners) {
        auto *rect = static_cast<QSGRectangleNode *>(root->firstChild());
        rect->setRect(QRectF(0, 0, w, h));
        rect->setColor(m_color);
        return root;
    }

    // The corner image is drawn at the pixels the box is shown at; the node lays it out in those
    // pixels and scales them to item units.
    const int side = std::max(1, int(std::ceil(corner * pixelsPerUnit() - 1e-3)));
    const qreal perUnit = side / corner;
    CircleLook look;
    look.side = side;
    look.radius16 = qRound(r * perUnit * 16);
    look.border16 = qRound(b * perUnit * 16);
    look.fill = filled ? m_color.rgba() : 0;
    look.edge = look.border16 > 0 ? m_border.color().rgba() : 0;

    QMatrix4x4 toUnits;
    toUnits.scale(1 / perUnit, 1 / perUnit);
    if (root->matrix() != toUnits)
        root->setMatrix(toUnits);
    auto *patch = static_cast<QSGNinePatchNode *>(root->firstChild());
    if (!root->shows(look)) {
        // The nine-patch owns its texture; the image under it is the shared one.
        patch->setTexture(window()->createTextureFromImage(circleImage(look), QQuickWindow::TextureHasAlphaChannel));
    }
    patch->setDevicePixelRatio(1);
    patch->setPadding(side, side, side, side);
    patch->setBounds(QRectF(0, 0, w * perUnit, h * perUnit));
    patch->update();
    return root;
}

} // namespace vaylo
