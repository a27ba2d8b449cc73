#include "RoundedBox.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGTexture>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace vaylo {

namespace {

// A corner image's look in pixels: the side of one corner, the radius and border width (both in
// sixteenths of a pixel), the fill and the border colour (0 where nothing of it shows). The image
// is a whole rounded square two corners wide, a circle when the radius is the corner's side.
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
    const int side = 2 * look.side;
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

// The textures of each window, made from the circle images on its render thread and held by the
// boxes' nodes that show them: a texture goes when its last node lets it go, all of them when the
// window's scene graph goes (its nodes go with it), and at the latest with the window. Each set of
// textures has its own generation, so a node that outlives its set lets go of nothing.
struct HeldTexture {
    QSGTexture *texture = nullptr;
    int holders = 0;
};
struct WindowTextures {
    std::map<CircleLook, HeldTexture> held;
    quint64 generation = 0;
};
QMutex texturesLock;
QHash<const QQuickWindow *, WindowTextures> textures;
quint64 lastGeneration = 0;

void deleteAll(std::map<CircleLook, HeldTexture> &held)
{
    for (auto &[look, texture] : held)
        delete texture.texture;
    held.clear();
}

void dropTextures(const QQuickWindow *window, bool windowGone)
{
    std::map<CircleLook, HeldTexture> gone;
    {
        QMutexLocker lock(&texturesLock);
        const auto found = textures.find(window);
        if (found == textures.end())
            return;
        gone.swap(found->held);
        if (windowGone)
            textures.erase(found);
        else
            found->generation = ++lastGeneration;
    }
    deleteAll(gone);
}

struct Hold {
    QSGTexture *texture = nullptr;
    quint64 generation = 0;
};

Hold holdTexture(QQuickWindow *window, const CircleLook &look)
{
    {
        QMutexLocker lock(&texturesLock);
        auto windowTextures = textures.find(window);
        if (windowTextures == textures.end()) {
            // First texture of this window: follow its scene graph and its life.
            QObject::connect(window, &QQuickWindow::sceneGraphInvalidated, window,
                             [window] { dropTextures(window, false); }, Qt::DirectConnection);
            QObject::connect(window, &QObject::destroyed, window, [window] { dropTextures(window, true); },
                             Qt::DirectConnection);
            windowTextures = textures.insert(window, WindowTextures{{}, ++lastGeneration});
        }
        const auto found = windowTextures->held.find(look);
        if (found != windowTextures->held.end()) {
            ++found->second.holders;
            return {found->second.texture, windowTextures->generation};
        }
    }
    QSGTexture *texture = window->createTextureFromImage(circleImage(look), QQuickWindow::TextureHasAlphaChannel);
    QMutexLocker lock(&texturesLock);
    WindowTextures &windowTextures = textures[window];
    windowTextures.held[look] = {texture, 1};
    return {texture, windowTextures.generation};
}

void releaseTexture(const QQuickWindow *window, const CircleLook &look, quint64 generation)
{
    QSGTexture *gone = nullptr;
    {
        QMutexLocker lock(&texturesLock);
        const auto windowTextures = textures.find(window);
        if (windowTextures == textures.end() || windowTextures->generation != generation)
            return;
        const auto found = windowTextures->held.find(look);
        if (found == windowTextures->held.end() || --found->second.holders > 0)
            return;
        gone = found->second.texture;
        windowTextures->held.erase(found);
    }
    delete gone;
}

// The box's node: the pieces are its children; it holds the texture its corners show.
class BoxNode : public QSGNode {
public:
    ~BoxNode() override { letGo(); }

    void show(QQuickWindow *window, const CircleLook &look)
    {
        if (m_window == window && m_holding && !(m_look < look) && !(look < m_look))
            return;
        const Hold hold = holdTexture(window, look);
        letGo();
        m_window = window;
        m_look = look;
        m_hold = hold;
        m_holding = true;
    }
    void letGo()
    {
        if (m_holding)
            releaseTexture(m_window, m_look, m_hold.generation);
        m_holding = false;
    }
    QSGTexture *texture() const { return m_holding ? m_hold.texture : nullptr; }

private:
    const QQuickWindow *m_window = nullptr;
    CircleLook m_look;
    Hold m_hold;
    bool m_holding = false;
};

// One piece of the box: a plain rectangle of one colour, or a corner cut out of a circle.
struct Piece {
    QRectF rect;
    QColor colour;          // plain rectangles
    QRectF source;          // corners: the quarter of the circle image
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

int RoundedBox::texturesOf(const QQuickWindow *window)
{
    QMutexLocker lock(&texturesLock);
    const auto found = textures.constFind(window);
    return found == textures.cend() ? 0 : int(found->held.size());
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
    if (change == ItemSceneChange || change == ItemParentHasChanged || change == ItemDevicePixelRatioHasChanged
        || change == ItemOpacityHasChanged)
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

namespace {

// Whether the box and everything it sits in is opaque, so that pieces of it may overlap unseen.
bool shownOpaque(const QQuickItem *item)
{
    for (; item; item = item->parentItem())
        if (item->opacity() < 1)
            return false;
    return true;
}

} // namespace

QSGNode *RoundedBox::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    const qreal w = width();
    const qreal h = height();
    if (w <= 0 || h <= 0 || !window()) {
        delete oldNode;
        return nullptr;
    }

    // As a Rectangle: the radius at most half the shorter side, the border at most half of it too.
    const qreal half = std::min(w, h) / 2;
    const qreal r = std::clamp(m_radius, qreal(0), half);
    const qreal b = std::min(m_border.drawnWidth(), half);
    const bool filled = m_color.alpha() > 0;
    const QColor edge = m_border.color();

    std::vector<Piece> pieces;
    pieces.reserve(9);
    const auto add = [&pieces](qreal x, qreal y, qreal pw, qreal ph, QRectF source) {
        if (pw > 0 && ph > 0)
            pieces.push_back({QRectF(x, y, pw, ph), QColor(), source});
    };

    // The corners and the sides are cut from one image of the box's corners, drawn at the pixels
    // the box is shown at: the sides are its middle rows and columns, stretched. Images are laid
    // edge to edge without seams; only the middle is a plain rectangle.
    const qreal corner = std::max(r, b);
    const qreal pixels = pixelsPerUnit();
    std::optional<CircleLook> corners;
    if (corner > 0 && (filled || b > 0)) {
        const int side = std::max(1, int(std::ceil(corner * pixels - 1e-3)));
        const qreal perUnit = side / corner;
        CircleLook look;
        look.side = side;
        look.radius16 = qRound(r * perUnit * 16);
        look.border16 = qRound(b * perUnit * 16);
        look.fill = filled ? m_color.rgba() : 0;
        look.edge = look.border16 > 0 ? edge.rgba() : 0;
        corners = look;

        const qreal p = side;
        const qreal c = corner;
        // The middle two rows and columns of the image are the sides' cross-sections.
        const qreal mid = std::max(qreal(0), p - 1);
        const qreal span = std::min(qreal(2), 2 * p);
        const bool round = qFuzzyCompare(w, 2 * c);
        const bool tall = qFuzzyCompare(h, 2 * c);
        // Fewer pieces where the corners meet: a disc is the image itself, a pill its two halves
        // and the middle stretched between them.
        if (round && tall) {
            add(0, 0, w, h, QRectF(0, 0, 2 * p, 2 * p));
        } else if (tall) {
            add(0, 0, c, h, QRectF(0, 0, p, 2 * p));
            add(c, 0, w - 2 * c, h, QRectF(mid, 0, span, 2 * p));
            add(w - c, 0, c, h, QRectF(p, 0, p, 2 * p));
        } else if (round) {
            add(0, 0, w, c, QRectF(0, 0, 2 * p, p));
            add(0, c, w, h - 2 * c, QRectF(0, mid, 2 * p, span));
            add(0, h - c, w, c, QRectF(0, p, 2 * p, p));
        } else {
            add(0, 0, c, c, QRectF(0, 0, p, p));
            add(w - c, 0, c, c, QRectF(p, 0, p, p));
            add(0, h - c, c, c, QRectF(0, p, p, p));
            add(w - c, h - c, c, c, QRectF(p, p, p, p));
            add(c, 0, w - 2 * c, c, QRectF(mid, 0, span, p));
            add(c, h - c, w - 2 * c, c, QRectF(mid, p, span, p));
            add(0, c, c, h - 2 * c, QRectF(0, mid, p, span));
            add(w - c, c, c, h - 2 * c, QRectF(p, mid, p, span));
        }
    }
    if (filled) {
        // The middle reaches up to one pixel under the sides where that cannot show, so that no
        // antialiased seam opens between them at a fraction of a pixel.
        QRectF middle(corner, corner, w - 2 * corner, h - 2 * corner);
        if (corner > 0 && m_color.alpha() == 255 && shownOpaque(this)) {
            const qreal pixel = std::min(corner, 1 / pixels);
            middle.adjust(-pixel, -pixel, pixel, pixel);
        }
        if (middle.width() > 0 && middle.height() > 0)
            pieces.insert(pieces.begin(), {middle, m_color, QRectF()});   // under the sides
    }

    if (pieces.empty()) {
        delete oldNode;
        return nullptr;
    }
    // Reuse the nodes while the box keeps its make-up of pieces (a colour or size change).
    auto *root = static_cast<BoxNode *>(oldNode);
    bool reusable = root && root->childCount() == int(pieces.size());
    if (reusable) {
        QSGNode *child = root->firstChild();
        for (const Piece &piece : pieces) {
            const bool cut = !piece.source.isNull();
            if (cut != (dynamic_cast<QSGImageNode *>(child) != nullptr)) {
                reusable = false;
                break;
            }
            child = child->nextSibling();
        }
    }
    std::unique_ptr<QSGNode> replaced;   // goes once the new node holds its texture
    if (!reusable) {
        replaced.reset(oldNode);
        root = new BoxNode;
        for (const Piece &piece : pieces) {
            if (piece.source.isNull()) {
                root->appendChildNode(window()->createRectangleNode());
            } else {
                QSGImageNode *image = window()->createImageNode();
                image->setFiltering(QSGTexture::Nearest);
                root->appendChildNode(image);
            }
        }
    }
    if (corners)
        root->show(window(), *corners);
    else
        root->letGo();
    QSGTexture *circle = root->texture();

    QSGNode *child = root->firstChild();
    for (const Piece &piece : pieces) {
        if (piece.source.isNull()) {
            auto *rect = static_cast<QSGRectangleNode *>(child);
            if (rect->rect() != piece.rect)
                rect->setRect(piece.rect);
            if (rect->color() != piece.colour)
                rect->setColor(piece.colour);
        } else {
            auto *image = static_cast<QSGImageNode *>(child);
            if (image->texture() != circle)
                image->setTexture(circle);
            if (image->rect() != piece.rect)
                image->setRect(piece.rect);
            if (image->sourceRect() != piece.source)
                image->setSourceRect(piece.source);
        }
        child = child->nextSibling();
    }
    return root;
}

} // namespace vaylo
