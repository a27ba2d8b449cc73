#include "RoundedBox.h"

#include <QCoreApplication>
#include <QImage>
#include <QMatrix4x4>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGNinePatchNode>
#include <QSGRectangleNode>
#include <QSGTexture>
#include <QThreadPool>
#include <QWaitCondition>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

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
    friend bool operator<(const CircleLook &a, const CircleLook &b) { return a.tie() < b.tie(); }
};

// Looks drawn ahead on a worker thread: queued, or being drawn (then waited for).
enum class Ahead { Queued, Drawing };

// The circle images of the whole process. Render threads of several windows may ask at once, and
// a worker draws ahead.
struct Images {
    QMutex lock;
    std::map<CircleLook, QImage> circles;
    std::map<CircleLook, QImage> wholeBoxes;
    std::map<CircleLook, Ahead> drawingAhead;
    QWaitCondition drawnAhead;
    int drawn = 0;
    int notDrawnAhead = 0;   // asked for by a box shown, never drawn ahead
};
// Never destroyed: a worker may still be drawing into it as the program ends.
Images &images()
{
    static Images *all = new Images;
    return *all;
}
QMutex &circlesLock = images().lock;
std::map<CircleLook, QImage> &circles = images().circles;
int &circlesDrawn = images().drawn;
int &circlesNotDrawnAhead = images().notDrawnAhead;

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

// The images kept at most: enough for every look of the app at a few window sizes. Past it the
// cache starts again (textures made from the images keep their own copy).
// Images of whole boxes are larger, and a window's new size makes new ones: fewer are kept.
constexpr std::size_t kMostImages = 512;
constexpr std::size_t kMostWholeImages = 16;
std::map<CircleLook, QImage> &wholeBoxes = images().wholeBoxes;

// A look still queued when it is needed is drawn by whoever needs it, so that nobody waits on
// the pool's queue; one being drawn is waited for.
std::map<CircleLook, Ahead> &drawingAhead = images().drawingAhead;
QWaitCondition &drawnAhead = images().drawnAhead;

// Under circlesLock.
std::map<CircleLook, QImage> &imagesOf(const CircleLook &look) { return look.height > 0 ? wholeBoxes : circles; }

// Under circlesLock.
const QImage &keep(const CircleLook &look, QImage image)
{
    std::map<CircleLook, QImage> &images = imagesOf(look);
    if (images.size() >= (look.height > 0 ? kMostWholeImages : kMostImages))
        images.clear();
    ++circlesDrawn;
    return images.insert_or_assign(look, std::move(image)).first->second;
}

QImage circleImage(const CircleLook &look)
{
    QMutexLocker lock(&circlesLock);
    for (;;) {
        std::map<CircleLook, QImage> &images = imagesOf(look);
        if (auto found = images.find(look); found != images.end())
            return found->second;
        auto ahead = drawingAhead.find(look);
        if (ahead == drawingAhead.end()) {
            ++circlesNotDrawnAhead;
            break;
        }
        if (ahead->second == Ahead::Queued) {
            drawingAhead.erase(ahead);
            break;
        }
        drawnAhead.wait(&circlesLock);
    }
    return keep(look, drawCircle(look));
}

// Draws the looks' images on a worker thread, in order, but those drawn or on their way already.
// One thread for them all: starting a thread costs about as much as drawing a small image.
void drawAhead(std::vector<CircleLook> looks)
{
    {
        QMutexLocker lock(&circlesLock);
        looks.erase(std::remove_if(looks.begin(), looks.end(), [](const CircleLook &look) {
            return imagesOf(look).count(look) || !drawingAhead.emplace(look, Ahead::Queued).second;
        }), looks.end());
    }
    if (looks.empty())
        return;
    QThreadPool::globalInstance()->start([looks = std::move(looks)] {
        for (const CircleLook &look : looks) {
            {
                QMutexLocker lock(&circlesLock);
                auto ahead = drawingAhead.find(look);
                if (ahead == drawingAhead.end())
                    continue;   // drawn by the thread that needed it first
                ahead->second = Ahead::Drawing;
            }
            QImage image = drawCircle(look);
            QMutexLocker lock(&circlesLock);
            keep(look, std::move(image));
            drawingAhead.erase(look);
            drawnAhead.wakeAll();
        }
    });
}

// A RoundedBox, or another item shown with the boxes' images, whose images are to be drawn ahead.
struct ToDrawAhead {
    QPointer<QQuickItem> item;
    RoundedBox *box = nullptr;
    const DrawnWithBoxes *other = nullptr;
};

// The items made since their images were last drawn ahead (main thread only).
QList<ToDrawAhead> &boxesToDrawAhead()
{
    static QList<ToDrawAhead> boxes;
    return boxes;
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
    CircleLook look;      // for corners: one side of a corner is look.side pixels
    qreal perUnit = 1;    // for corners: pixels of the image per unit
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
    // The corner image is drawn at the pixels the box is shown at; the node lays it out in those
    // pixels and scales them to item units.
    plan.kind = BoxPlan::Kind::Corners;
    const int side = std::max(1, int(std::ceil(corner * pixels - 1e-3)));
    plan.perUnit = side / corner;
    plan.look.side = side;
    plan.look.radius16 = qRound(r * plan.perUnit * 16);
    plan.look.border16 = qRound(b * plan.perUnit * 16);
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
    // The whole box's image shown now (its cache key).
    qint64 imageKey = 0;

    bool shows(const CircleLook &look)
    {
        const bool same = m_hasLook && !(m_look < look) && !(look < m_look);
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

QImage wholeBoxImage(QSize pixels, qreal pixelsPerUnit, qreal radius, qreal borderWidth, const QColor &fill,
                     const QColor &edge)
{
    return wholeBoxImage({pixels, radius, borderWidth, fill, edge}, pixelsPerUnit);
}

QImage wholeBoxImage(const WholeBox &box, qreal pixelsPerUnit)
{
    return circleImage(wholeBoxLook(box, pixelsPerUnit));
}

QSize wholeBoxPixels(const QQuickItem &item, qreal pixelsPerUnit)
{
    return QSize(std::max(1, qRound(item.width() * pixelsPerUnit)), std::max(1, qRound(item.height() * pixelsPerUnit)));
}

QMatrix4x4 onWholePixels(const QQuickItem &item, qreal pixelsPerUnit)
{
    // The image starts at the whole pixel nearest the item's corner, so that it is shown sharp
    // rather than blurred between two pixels.
    QMatrix4x4 toUnits;
    if (!item.window())
        return toUnits;
    const QPointF corner = item.mapToScene(QPointF(0, 0)) * item.window()->effectiveDevicePixelRatio();
    toUnits.translate(float((std::round(corner.x()) - corner.x()) / pixelsPerUnit),
                      float((std::round(corner.y()) - corner.y()) / pixelsPerUnit));
    toUnits.scale(1 / pixelsPerUnit, 1 / pixelsPerUnit);
    return toUnits;
}

namespace {

// The scale of an item to the top of the items it is in: its window's content, or the root of a
// screen not yet placed in one.
qreal sceneScaleOf(const QQuickItem &item)
{
    const QPointF origin = item.mapToScene(QPointF(0, 0));
    const QPointF across = item.mapToScene(QPointF(1, 0)) - origin;
    const QPointF down = item.mapToScene(QPointF(0, 1)) - origin;
    return std::max(std::hypot(across.x(), across.y()), std::hypot(down.x(), down.y()));
}

} // namespace

qreal pixelsPerUnitOf(const QQuickItem &item)
{
    QQuickWindow *shownIn = item.window();
    if (!shownIn)
        return 1;
    return sceneScaleOf(item) * shownIn->effectiveDevicePixelRatio();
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
    QMutexLocker lock(&circlesLock);
    return circlesDrawn;
}

int RoundedBox::circleImagesNotDrawnAhead()
{
    QMutexLocker lock(&circlesLock);
    return circlesNotDrawnAhead;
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
            QSGImageNode *image = window()->createImageNode();
            image->setOwnsTexture(true);
            // Shown at its own pixels: smooth filtering there costs no more than a copy.
            image->setFiltering(QSGTexture::Linear);
            root->appendChildNode(image);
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
        const QMatrix4x4 toUnits = onWholePixels(*this, plan.perUnit);
        if (root->matrix() != toUnits)
            root->setMatrix(toUnits);
        auto *image = static_cast<QSGImageNode *>(root->firstChild());
        const QImage drawn = circleImage(plan.look);
        if (root->imageKey != drawn.cacheKey()) {
            root->imageKey = drawn.cacheKey();
            image->setTexture(window()->createTextureFromImage(drawn, QQuickWindow::TextureHasAlphaChannel));
        }
        image->setRect(QRectF(0, 0, plan.look.side, plan.look.height));
        return root;
    }

    QMatrix4x4 toUnits;
    toUnits.scale(1 / plan.perUnit, 1 / plan.perUnit);
    if (root->matrix() != toUnits)
        root->setMatrix(toUnits);
    auto *patch = static_cast<QSGNinePatchNode *>(root->firstChild());
    if (!root->shows(plan.look)) {
        // The nine-patch owns its texture; the image under it is the shared one.
        patch->setTexture(window()->createTextureFromImage(circleImage(plan.look), QQuickWindow::TextureHasAlphaChannel));
    }
    const int side = plan.look.side;
    patch->setDevicePixelRatio(1);
    patch->setPadding(side, side, side, side);
    patch->setBounds(QRectF(0, 0, plan.width * plan.perUnit, plan.height * plan.perUnit));
    patch->update();
    return root;
}

namespace {

void queueForDrawingAhead(ToDrawAhead what)
{
    // Drawn ahead once the screen it belongs to is made (or, failing that, at the next turn of the
    // event loop), when its size and colours are set.
    QList<ToDrawAhead> &queued = boxesToDrawAhead();
    if (queued.isEmpty())
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { RoundedBox::drawImagesAhead(0); },
                                  Qt::QueuedConnection);
    queued.append(std::move(what));
}

} // namespace

void RoundedBox::componentComplete()
{
    QQuickItem::componentComplete();
    queueForDrawingAhead({this, this, nullptr});
}

void drawAheadWithBoxes(QQuickItem *item, const DrawnWithBoxes *shown)
{
    queueForDrawingAhead({item, nullptr, shown});
}

void RoundedBox::drawImagesAhead(qreal designPixelsPerUnit)
{
    std::vector<CircleLook> looks;
    for (const ToDrawAhead &queued : std::exchange(boxesToDrawAhead(), {})) {
        QQuickItem *item = queued.item;
        if (!item)
            continue;
        qreal pixels = 0;
        if (item->window()) {
            pixels = pixelsPerUnitOf(*item);
        } else if (designPixelsPerUnit > 0) {
            // Not in a window yet: its scale within its screen, times the design's in the window.
            pixels = designPixelsPerUnit * sceneScaleOf(*item);
        }
        if (pixels <= 0)
            continue;
        if (RoundedBox *box = queued.box) {
            const BoxPlan plan = planBox(box->width(), box->height(), box->m_radius, box->m_border.drawnWidth(),
                                         box->m_color, box->m_border.color(), box->m_wholeImage, pixels);
            if (plan.kind == BoxPlan::Kind::Corners || plan.kind == BoxPlan::Kind::Whole)
                looks.push_back(plan.look);
        } else if (queued.other) {
            for (const WholeBox &whole : queued.other->wholeBoxesAt(pixels))
                looks.push_back(wholeBoxLook(whole, pixels));
        }
    }
    drawAhead(std::move(looks));
}

} // namespace vaylo
