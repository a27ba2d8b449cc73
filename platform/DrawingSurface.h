#pragma once

// Vector drawing for the reports: the charts issue drawing commands to a DrawingSurface;
// a RecordingSurface keeps them as a Drawing, a PaintedSurface shows a Drawing on screen, and a
// PainterSurface paints them onto any QPainter (a PDF page, a printer, an image).
// Coordinates are design units.

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QSize>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace vaylo {

// How a text label is set: the embedded font, its size in design units, and the box the
// text is laid out in (top-left aligned, clipped to the box).
struct TextStyle {
    QString family = QStringLiteral("Quicksand");
    double size = 30;
    QSizeF box{500, 200};
    bool wordWrap = true;
    QColor colour{0x1f, 0x1f, 0x1f};

    friend bool operator==(const TextStyle &, const TextStyle &) = default;
};

struct DrawCommand {
    enum class Op : quint8 { Clear, LineStyle, BeginFill, MoveTo, LineTo, EndFill, Rectangle, Text };

    Op op = Op::Clear;
    QPointF point;      // MoveTo, LineTo; Text: the top-left corner of its box
    QRectF rect;        // Rectangle
    QColor colour;      // LineStyle, BeginFill, Rectangle
    double width = 0;   // LineStyle
    QString text;       // Text
    TextStyle style;    // Text

    friend bool operator==(const DrawCommand &, const DrawCommand &) = default;
};

// A drawing's commands. A report's drawing is handed from its screen to QML and on to the surface
// that shows it, a copy each time: a list shared until written keeps each copy to a reference.
using DrawCommands = QList<DrawCommand>;

// What a surface holds: its commands, relative to `origin` (a place on the surface).
class Drawing {
    Q_GADGET
    Q_PROPERTY(QPointF origin MEMBER origin)
    Q_PROPERTY(bool empty READ isEmpty)
    QML_VALUE_TYPE(drawing)

public:
    QPointF origin;
    DrawCommands commands;

    bool isEmpty() const { return commands.empty(); }
    bool operator==(const Drawing &) const = default;
};

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    // Where the drawing's (0, 0) lies on the surface; every command is relative to it.
    virtual void setOrigin(QPointF origin) = 0;
    // Removes everything drawn so far and resets the line style; the origin stays.
    virtual void clear() = 0;
    // The pen of every later line, and the outline of every later fill. Width 0: no line.
    virtual void lineStyle(double width, const QColor &colour) = 0;
    // The following moveTo/lineTo outline a shape that endFill closes and fills.
    virtual void beginFill(const QColor &colour) = 0;
    virtual void moveTo(QPointF p) = 0;
    virtual void lineTo(QPointF p) = 0;
    // Closes the shape back to its first point and fills it (outlined in the line style).
    virtual void endFill() = 0;
    // A filled rectangle without outline.
    virtual void rectangle(const QRectF &rect, const QColor &fill) = 0;
    virtual void text(QPointF topLeft, const QString &text, const TextStyle &style) = 0;
};

// Keeps every command; what the PaintedSurface shows and what the tests read.
class RecordingSurface final : public DrawingSurface {
public:
    void setOrigin(QPointF origin) override { m_drawing.origin = origin; }
    void clear() override;
    void lineStyle(double width, const QColor &colour) override;
    void beginFill(const QColor &colour) override;
    void moveTo(QPointF p) override;
    void lineTo(QPointF p) override;
    void endFill() override;
    void rectangle(const QRectF &rect, const QColor &fill) override;
    void text(QPointF topLeft, const QString &text, const TextStyle &style) override;

    const Drawing &drawing() const { return m_drawing; }
    const DrawCommands &commands() const { return m_drawing.commands; }
    QPointF origin() const { return m_drawing.origin; }

private:
    Drawing m_drawing;
};

// Replays a drawing with QPainter, translated by the drawing's origin. Commands with a
// coordinate that is not a finite number are skipped.
void paintDrawing(QPainter &painter, const Drawing &drawing);

// Paints straight onto a QPainter. `place` maps design units onto the painter's coordinates and may
// stretch one direction more than the other (a chart made to fit a page's column); line widths and
// text sizes are not stretched but multiplied by `sizeScale`, so that lines keep their look and
// text stays upright. What is drawn reaches the painter at the latest when the surface goes.
class PainterSurface final : public DrawingSurface {
public:
    PainterSurface(QPainter &painter, const QTransform &place, double sizeScale);
    ~PainterSurface() override;

    void setOrigin(QPointF origin) override { m_recording.setOrigin(origin); }
    void clear() override;
    void lineStyle(double width, const QColor &colour) override { m_recording.lineStyle(width, colour); }
    void beginFill(const QColor &colour) override { m_recording.beginFill(colour); }
    void moveTo(QPointF p) override { m_recording.moveTo(p); }
    void lineTo(QPointF p) override { m_recording.lineTo(p); }
    void endFill() override { m_recording.endFill(); }
    void rectangle(const QRectF &rect, const QColor &fill) override { m_recording.rectangle(rect, fill); }
    void text(QPointF topLeft, const QString &text, const TextStyle &style) override
    {
        m_recording.text(topLeft, text, style);
    }

    // Paints what was drawn since the last flush.
    void flush();

private:
    QPainter &m_painter;
    QTransform m_place;
    double m_sizeScale;
    RecordingSurface m_recording;
};

// A drawing in design units as it stands on a painter through `place`, widths and text sizes
// multiplied by `sizeScale` (what a PainterSurface paints).
Drawing placedDrawing(const Drawing &drawing, const QTransform &place, double sizeScale);

// What one painting of a surface takes, copied so that any thread can paint it: the drawing, the
// item's size (exact, and rounded as the image is scaled to it), the image's pixels, and how far
// down the drawing the surface shows.
struct SurfacePainting {
    Drawing drawing;
    QSizeF size;
    QSize itemSize;
    QSize pixels;
    double scrollY = 0;
    bool antialiasing = true;

    bool operator==(const SurfacePainting &) const = default;
};

// A drawing surface that QML places: it paints the Drawing it is given, clipped to its own
// bounds, into an image of textureSize pixels (the item's own size when none is set) that the
// scene shows stretched over the item. The charts draw into a RecordingSurface; its drawing() is
// set here.
// The image is painted straight into the texture the scene shows, once per change, and its
// memory is kept for the next surface of the same size (the next time the screen is entered),
// rather than allocated, cleared and copied again for each.
// A hidden surface is painted again only once shown, and only if it is to show something else
// than its image does.
class PaintedSurface : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vaylo::Drawing drawing READ drawing WRITE setDrawing NOTIFY drawingChanged)
    Q_PROPERTY(QSize textureSize READ textureSize WRITE setTextureSize NOTIFY textureSizeChanged)

public:
    explicit PaintedSurface(QQuickItem *parent = nullptr);

    const Drawing &drawing() const { return m_drawing; }
    void setDrawing(const Drawing &drawing);
    QSize textureSize() const { return m_textureSize; }
    void setTextureSize(const QSize &size);
    // How many images every surface so far painted.
    static int imagesPainted();
    // What the next painting is to show; none while the surface has no size or no window to
    // take its pixels from.
    std::optional<SurfacePainting> painting() const;

signals:
    void drawingChanged();
    void textureSizeChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    // How far down the drawing the surface shows, in item units.
    virtual double shownFromY() const { return 0; }
    // To be called on every change of what painting() gives: schedules the frame.
    void changed();

private:
    Drawing m_drawing;
    QSize m_textureSize;
    bool m_paintWhenShown = false;   // a change came while hidden
};

} // namespace vaylo
