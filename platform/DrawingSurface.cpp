#include "platform/DrawingSurface.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QSGTransformNode>

#include <atomic>
#include <mutex>

#include <cmath>

namespace vaylo {

// --- RecordingSurface

void RecordingSurface::clear()
{
    m_drawing.commands.clear();
    m_drawing.commands.push_back({});
}

void RecordingSurface::lineStyle(double width, const QColor &colour)
{
    DrawCommand c;
    c.op = DrawCommand::Op::LineStyle;
    c.width = width;
    c.colour = colour;
    m_drawing.commands.push_back(std::move(c));
}

void RecordingSurface::beginFill(const QColor &colour)
{
    DrawCommand c;
    c.op = DrawCommand::Op::BeginFill;
    c.colour = colour;
    m_drawing.commands.push_back(std::move(c));
}

void RecordingSurface::moveTo(QPointF p)
{
    DrawCommand c;
    c.op = DrawCommand::Op::MoveTo;
    c.point = p;
    m_drawing.commands.push_back(std::move(c));
}

void RecordingSurface::lineTo(QPointF p)
{
    DrawCommand c;
    c.op = DrawCommand::Op::LineTo;
    c.point = p;
    m_drawing.commands.push_back(std::move(c));
}

void RecordingSurface::endFill()
{
    DrawCommand c;
    c.op = DrawCommand::Op::EndFill;
    m_drawing.commands.push_back(std::move(c));
}

void RecordingSurface::rectangle(const QRectF &rect, const QColor &fill)
{
    DrawCommand c;
    c.op = DrawCommand::Op::Rectangle;
    c.rect = rect;
    c.colour = fill;
    m_drawing.commands.push_back(std::move(c));
}

void RecordingSurface::text(QPointF topLeft, const QString &text, const TextStyle &style)
{
    DrawCommand c;
    c.op = DrawCommand::Op::Text;
    c.point = topLeft;
    c.text = text;
    c.style = style;
    m_drawing.commands.push_back(std::move(c));
}

// --- replay

namespace {

bool finite(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

bool finite(const QRectF &r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

// The painter's view of a surface: open lines are gathered into one path per pen so that
// a polyline gets proper joins; a fill is gathered until its endFill.
class Replay {
public:
    explicit Replay(QPainter &p) : m_painter(p) {}

    void run(const DrawCommands &commands)
    {
        using Op = DrawCommand::Op;
        for (const DrawCommand &c : commands) {
            switch (c.op) {
            case Op::Clear:
                flushLines();
                m_lines = QPainterPath();
                m_filling = false;
                m_fill = QPainterPath();
                m_pen = Qt::NoPen;
                break;
            case Op::LineStyle:
                flushLines();
                if (c.width > 0 && std::isfinite(c.width))
                    m_pen = QPen(c.colour, c.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
                else
                    m_pen = Qt::NoPen;
                break;
            case Op::BeginFill:
                flushLines();
                m_filling = true;
                m_fillColour = c.colour;
                m_fill = QPainterPath();
                break;
            case Op::MoveTo:
                if (!finite(c.point))
                    break;
                (m_filling ? m_fill : m_lines).moveTo(c.point);
                break;
            case Op::LineTo:
                if (!finite(c.point))
                    break;
                if (m_filling) {
                    m_fill.lineTo(c.point);
                    break;
                }
                // A line of zero length still leaves a round dot, as a single-point chart line must.
                if (m_lines.elementCount() > 0 && m_lines.currentPosition() == c.point)
                    m_dots.push_back(c.point);
                m_lines.lineTo(c.point);
                break;
            case Op::EndFill:
                finishFill();
                break;
            case Op::Rectangle:
                flushLines();
                if (finite(c.rect))
                    m_painter.fillRect(c.rect.normalized(), c.colour);
                break;
            case Op::Text:
                flushLines();
                if (finite(c.point))
                    drawText(c);
                break;
            }
        }
        finishFill();
        flushLines();
    }

private:
    void flushLines()
    {
        if (m_pen.style() != Qt::NoPen && !m_dots.empty()) {
            m_painter.setPen(m_pen);
            m_painter.drawPoints(m_dots.data(), int(m_dots.size()));
        }
        m_dots.clear();
        if (m_lines.isEmpty())
            return;
        if (m_pen.style() != Qt::NoPen)
            strokeLines();
        // Keep drawing on from where the pen stopped.
        const QPointF at = m_lines.currentPosition();
        m_lines = QPainterPath();
        m_lines.moveTo(at);
    }

    // An opaque round-capped pen drawn segment by segment looks exactly like the stroked path
    // with round joins, and the raster engine draws it many times faster; a see-through pen
    // would darken where the caps overlap, so it keeps the whole path.
    void strokeLines()
    {
        if (m_pen.color().alpha() != 255 || m_pen.capStyle() != Qt::RoundCap) {
            m_painter.strokePath(m_lines, m_pen);
            return;
        }
        m_painter.setPen(m_pen);
        QPointF from;
        for (int i = 0; i < m_lines.elementCount(); ++i) {
            const QPainterPath::Element e = m_lines.elementAt(i);
            const QPointF to(e.x, e.y);
            if (e.isLineTo() && to != from)
                m_painter.drawLine(from, to);
            from = to;
        }
    }

    void finishFill()
    {
        if (!m_filling)
            return;
        m_filling = false;
        if (m_fill.isEmpty())
            return;
        m_fill.closeSubpath();
        m_painter.fillPath(m_fill, m_fillColour);
        if (m_pen.style() != Qt::NoPen)
            m_painter.strokePath(m_fill, m_pen);
        m_fill = QPainterPath();
    }

    void drawText(const DrawCommand &c)
    {
        QFont font(c.style.family);
        font.setPixelSize(std::max(1, int(std::lround(c.style.size))));
        m_painter.save();
        m_painter.setFont(font);
        m_painter.setPen(c.style.colour);
        const int flags = Qt::AlignLeft | Qt::AlignTop | (c.style.wordWrap ? Qt::TextWordWrap : 0);
        const QRectF box(c.point, c.style.box);
        m_painter.setClipRect(box, Qt::IntersectClip);
        m_painter.drawText(box, flags, c.text);
        m_painter.restore();
    }

    QPainter &m_painter;
    QPen m_pen = QPen(Qt::NoPen);
    QPainterPath m_lines;
    std::vector<QPointF> m_dots;
    QPainterPath m_fill;
    QColor m_fillColour;
    bool m_filling = false;
};

} // namespace

void paintDrawing(QPainter &painter, const Drawing &drawing)
{
    if (!finite(drawing.origin))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.translate(drawing.origin);
    Replay(painter).run(drawing.commands);
    painter.restore();
}

// --- PainterSurface

Drawing placedDrawing(const Drawing &drawing, const QTransform &place, double sizeScale)
{
    Drawing out;
    out.commands.reserve(drawing.commands.size());
    const QPointF origin = drawing.origin;
    for (DrawCommand c : drawing.commands) {
        switch (c.op) {
        case DrawCommand::Op::MoveTo:
        case DrawCommand::Op::LineTo:
            c.point = place.map(origin + c.point);
            break;
        case DrawCommand::Op::Rectangle:
            c.rect = place.mapRect(c.rect.normalized().translated(origin));
            break;
        case DrawCommand::Op::LineStyle:
            c.width *= sizeScale;
            break;
        case DrawCommand::Op::Text:
            c.point = place.map(origin + c.point);
            c.style.size *= sizeScale;
            c.style.box *= sizeScale;
            break;
        default:
            break;
        }
        out.commands.push_back(std::move(c));
    }
    return out;
}

PainterSurface::PainterSurface(QPainter &painter, const QTransform &place, double sizeScale)
    : m_painter(painter), m_place(place), m_sizeScale(sizeScale)
{
}

PainterSurface::~PainterSurface()
{
    flush();
}

void PainterSurface::clear()
{
    // Nothing painted can be taken back: clearing forgets what is not painted yet.
    const QPointF origin = m_recording.origin();
    m_recording = RecordingSurface();
    m_recording.setOrigin(origin);
    m_recording.clear();
}

void PainterSurface::flush()
{
    if (m_recording.commands().empty())
        return;
    paintDrawing(m_painter, placedDrawing(m_recording.drawing(), m_place, m_sizeScale));
    const QPointF origin = m_recording.origin();
    m_recording = RecordingSurface();
    m_recording.setOrigin(origin);
}

// --- PaintedSurface

namespace {

// Images of surfaces that are gone, by size, for the next surfaces to paint into: entering a
// screen again then touches memory that is already there instead of new memory the system must
// hand over page by page. A few at most, the latest (a screen shows one or two surfaces at a
// time); the scene graph's thread may return them, hence the lock.
class SpareImages {
public:
    static SpareImages &instance()
    {
        static SpareImages spares;
        return spares;
    }

    QImage take(const QSize &size)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            for (auto it = m_images.begin(); it != m_images.end(); ++it) {
                if (it->size() == size) {
                    QImage image = std::move(*it);
                    m_images.erase(it);
                    return image;
                }
            }
        }
        return QImage(size, QImage::Format_ARGB32_Premultiplied);
    }

    void giveBack(QImage &&image)
    {
        if (image.isNull())
            return;
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_images.push_back(std::move(image));
        qsizetype bytes = 0;
        for (const QImage &i : m_images)
            bytes += i.sizeInBytes();
        while (m_images.size() > kKept || bytes > kKeptBytes) {
            bytes -= m_images.front().sizeInBytes();
            m_images.erase(m_images.begin());
        }
    }

private:
    static constexpr std::size_t kKept = 4;
    static constexpr qsizetype kKeptBytes = 16 * 1024 * 1024;
    std::mutex m_mutex;
    std::vector<QImage> m_images;
};

// The surface's node: the image node that shows the painted image, and the texture and image
// it owns (the image node is told not to own the texture, so that its life is clear here).
class SurfaceNode final : public QSGTransformNode {
public:
    explicit SurfaceNode(QSGImageNode *image) : m_imageNode(image)
    {
        m_imageNode->setOwnsTexture(false);
        appendChildNode(m_imageNode);
    }
    ~SurfaceNode() override
    {
        removeChildNode(m_imageNode);
        delete m_imageNode;
        delete m_texture;
        SpareImages::instance().giveBack(std::move(m_image));
    }

    QSGImageNode *imageNode() const { return m_imageNode; }

    // A transparent image of `size` to paint into, reusing this node's own when it has one of
    // that size and nothing else holds it any more.
    QImage &freshImage(const QSize &size)
    {
        m_shown.reset();
        setTexture(nullptr);
        if (m_image.size() != size) {
            SpareImages::instance().giveBack(std::move(m_image));
            m_image = SpareImages::instance().take(size);
        }
        if (!m_image.isNull())
            m_image.fill(Qt::transparent);
        return m_image;
    }
    const QImage &image() const { return m_image; }
    // What the image shows, once painted.
    bool shows(const SurfacePainting &painting) const { return m_shown && *m_shown == painting; }
    void setShown(const SurfacePainting &painting) { m_shown = painting; }
    void setTexture(QSGTexture *texture)
    {
        if (texture)
            m_imageNode->setTexture(texture);
        delete m_texture;
        m_texture = texture;
    }

private:
    QSGImageNode *m_imageNode;
    QSGTexture *m_texture = nullptr;
    QImage m_image;
    std::optional<SurfacePainting> m_shown;
};

} // namespace

namespace {

std::atomic<int> painted{0};

// Paints onto `image` (transparent, of painting.pixels).
void paintSurface(const SurfacePainting &painting, QImage &image)
{
    ++painted;
    QPainter painter(&image);
    if (painting.antialiasing)
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(double(painting.pixels.width()) / painting.itemSize.width(),
                  double(painting.pixels.height()) / painting.itemSize.height());
    painter.setClipRect(QRectF(QPointF(0, 0), painting.size));
    painter.translate(0, -painting.scrollY);
    paintDrawing(painter, painting.drawing);
}

} // namespace

PaintedSurface::PaintedSurface(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
    setAntialiasing(true);
    setClip(true);
}

void PaintedSurface::setDrawing(const Drawing &drawing)
{
    if (drawing == m_drawing)
        return;
    m_drawing = drawing;
    emit drawingChanged();
    changed();
}

void PaintedSurface::setTextureSize(const QSize &size)
{
    if (size == m_textureSize)
        return;
    m_textureSize = size;
    emit textureSizeChanged();
    changed();
}

int PaintedSurface::imagesPainted()
{
    return painted;
}

void PaintedSurface::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        changed();
}

void PaintedSurface::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && isVisible() && std::exchange(m_paintWhenShown, false))
        update();
}

void PaintedSurface::changed()
{
    update();
}

std::optional<SurfacePainting> PaintedSurface::painting() const
{
    const QSize itemSize(qRound(width()), qRound(height()));
    if (m_textureSize.isEmpty() && !window())
        return std::nullopt;
    const QSize pixels =
        m_textureSize.isEmpty() ? (QSizeF(itemSize) * window()->effectiveDevicePixelRatio()).toSize() : m_textureSize;
    if (itemSize.isEmpty() || pixels.isEmpty())
        return std::nullopt;
    return SurfacePainting{m_drawing, size(), itemSize, pixels, shownFromY(), antialiasing()};
}

QSGNode *PaintedSurface::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<SurfaceNode *>(oldNode);
    // A hidden surface is painted when it is shown again, and only if what it is to show is not
    // what its image shows: a report hidden and shown again keeps its image.
    if (!isVisible()) {
        m_paintWhenShown = true;
        return node;
    }
    const std::optional<SurfacePainting> wanted = window() ? painting() : std::nullopt;
    if (!wanted) {
        delete node;
        return nullptr;
    }
    if (node && node->shows(*wanted))
        return node;
    if (!node)
        node = new SurfaceNode(window()->createImageNode());

    QImage &image = node->freshImage(wanted->pixels);
    if (!image.isNull())
        paintSurface(*wanted, image);
    if (node->image().isNull()) {   // no memory for a surface this large: it stays empty
        delete node;
        return nullptr;
    }
    node->setTexture(window()->createTextureFromImage(node->image()));
    node->setShown(*wanted);
    QSGImageNode *shown = node->imageNode();
    shown->setRect(QRectF(QPointF(0, 0), QSizeF(wanted->itemSize)));
    shown->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    return node;
}

} // namespace vaylo
