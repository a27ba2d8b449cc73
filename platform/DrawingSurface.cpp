#include "platform/DrawingSurface.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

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

    void run(const std::vector<DrawCommand> &commands)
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

PaintedSurface::PaintedSurface(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setClip(true);
}

void PaintedSurface::setDrawing(const Drawing &drawing)
{
    if (drawing == m_drawing)
        return;
    m_drawing = drawing;
    emit drawingChanged();
    update();
}

void PaintedSurface::paint(QPainter *painter)
{
    painter->setClipRect(QRectF(0, 0, width(), height()));
    paintDrawing(*painter, m_drawing);
}

} // namespace vaylo
