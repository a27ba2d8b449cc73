#include "platform/DrawingSurface.h"
#include "tests/reports/chart_support.h"
#include "tests/support/TestSupport.h"

#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

// The QML module's type registration; a static library only links it when called.
void qml_register_types_VayloDiary();

using namespace vaylo;
using namespace vaylo::charts::test;

namespace {

const QColor kBackground(0xFA, 0xF7, 0xF0);

QImage paint(const Drawing &drawing, QSize size = {200, 200})
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    paintDrawing(painter, drawing);
    return image;
}

// A quarter wedge of radius 100 about (100, 100), red, outlined 3 wide in white, then a blue
// line 6 wide across the top and a green rectangle given with a negative height.
Drawing sample()
{
    RecordingSurface s;
    s.clear();
    s.setOrigin(QPointF(100, 100));
    s.lineStyle(3, Qt::white);
    s.beginFill(Qt::red);
    s.moveTo(QPointF(0, 0));
    for (int g = 0; g <= 90; ++g)
        s.lineTo(rim(100, g));
    s.endFill();
    s.lineStyle(6, Qt::blue);
    s.moveTo(QPointF(-90, -80));
    s.lineTo(QPointF(-10, -80));
    s.rectangle(QRectF(-90, -20, 30, -40), Qt::green);
    return s.drawing();
}

// A drawing of one filled rectangle.
Drawing filledRect(QRectF r, QColor c)
{
    RecordingSurface s;
    s.clear();
    s.rectangle(r, c);
    return s.drawing();
}

// Stands in for a report controller that offers a chart's drawing to its view.
class DrawingSource : public QObject {
    Q_OBJECT
    Q_PROPERTY(vaylo::Drawing drawing MEMBER drawing NOTIFY drawingChanged)

public:
    void set(const Drawing &d)
    {
        drawing = d;
        emit drawingChanged();
    }
    Drawing drawing;

signals:
    void drawingChanged();
};

} // namespace

TEST(RecordingSurface, ClearDropsWhatWasDrawnButKeepsTheOrigin)
{
    RecordingSurface s;
    s.setOrigin(QPointF(180, 1200));
    s.lineStyle(6, Qt::red);
    s.moveTo(QPointF(1, 2));
    s.clear();
    s.lineTo(QPointF(3, 4));
    ASSERT_EQ(s.commands().size(), 2u);
    EXPECT_EQ(s.commands()[0].op, DrawCommand::Op::Clear);
    EXPECT_EQ(s.commands()[1].op, DrawCommand::Op::LineTo);
    EXPECT_EQ(s.origin(), QPointF(180, 1200));
}

TEST(PaintDrawing, FillsOutlinesLinesAndRectanglesAtTheOrigin)
{
    const QImage image = paint(sample());
    struct Pixel { QPoint at; QColor colour; };
    const std::vector<Pixel> table = {
        {{100 + 50, 100 + 30}, Qt::red},       // inside the wedge
        {{100 + 60, 100 - 30}, kBackground},   // above three o'clock: outside it
        {{100 + 99, 100 + 1}, Qt::white},      // on the white outline along 0 degrees, at the rim
        {{50, 20}, Qt::blue},                  // on the line
        {{50, 30}, kBackground},
        {{25, 50}, Qt::green},                 // the rectangle spans y 40..80 of the image
        {{25, 90}, kBackground},
    };
    for (const Pixel &p : table)
        EXPECT_EQ(image.pixelColor(p.at), p.colour) << p.at.x() << "," << p.at.y();
}

TEST(PaintDrawing, AZeroLengthLineLeavesADotAndNonFiniteCoordinatesAreSkipped)
{
    RecordingSurface s;
    s.setOrigin(QPointF(100, 100));
    s.lineStyle(6, Qt::blue);
    s.moveTo(QPointF(0, 0));
    s.lineTo(QPointF(0, 0));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    s.lineTo(QPointF(nan, 10));
    s.rectangle(QRectF(0, 0, std::numeric_limits<double>::infinity(), 10), Qt::green);
    const QImage image = paint(s.drawing());
    EXPECT_EQ(image.pixelColor(100, 100), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(100, 106), kBackground);
    EXPECT_EQ(image.pixelColor(150, 105), kBackground);
}

TEST(PaintDrawing, TextIsSetInItsBox)
{
    RecordingSurface s;
    TextStyle style;
    style.colour = Qt::black;
    style.box = QSizeF(150, 60);
    s.text(QPointF(20, 20), QStringLiteral("Exhaustion"), style);
    const QImage image = paint(s.drawing());
    int inked = 0, outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == kBackground)
                continue;
            (QRect(20, 20, 150, 60).contains(x, y) ? inked : outside)++;
        }
    EXPECT_GT(inked, 50);
    EXPECT_EQ(outside, 0);
}

// What the clinic report's pages get: the chart stretched to its place, its lines and text not.
TEST(PainterSurface, PlacesTheDrawingStretchedButKeepsLineWidthsToTheirScale)
{
    QImage image(QSize(300, 200), QImage::Format_ARGB32);
    image.fill(kBackground);
    {
        QPainter painter(&image);
        QTransform place;
        place.translate(20, 10);
        place.scale(3, 1);   // three times wider, as high
        PainterSurface surface(painter, place, 2);
        surface.clear();
        surface.setOrigin(QPointF(10, 0));
        surface.rectangle(QRectF(0, 0, 20, 40), Qt::green);   // x 50..110, y 10..50
        surface.lineStyle(5, Qt::blue);                       // 10 wide on the page, whatever the stretch
        surface.moveTo(QPointF(40, 60));                       // x 170, y 70 ..
        surface.lineTo(QPointF(40, 160));                      // .. y 170
    }
    EXPECT_EQ(image.pixelColor(52, 12), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(108, 48), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(112, 30), kBackground);
    EXPECT_EQ(image.pixelColor(47, 30), kBackground);
    // The vertical line: 10 wide about x 170, not 30.
    EXPECT_EQ(image.pixelColor(166, 120), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(174, 120), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(178, 120), kBackground);
    EXPECT_EQ(image.pixelColor(162, 120), kBackground);
}

// Nothing reaches the painter twice, and what clear drops never reaches it.
TEST(PainterSurface, FlushPaintsOnceAndClearDropsWhatIsNotPaintedYet)
{
    QImage image(QSize(100, 100), QImage::Format_ARGB32);
    image.fill(kBackground);
    QPainter painter(&image);
    PainterSurface surface(painter, QTransform(), 1);
    surface.rectangle(QRectF(0, 0, 10, 10), Qt::red);
    surface.clear();
    surface.rectangle(QRectF(20, 0, 10, 10), QColor(0, 0, 255, 128));
    surface.flush();
    surface.flush();
    painter.end();
    EXPECT_EQ(image.pixelColor(5, 5), kBackground);
    const QColor once = image.pixelColor(25, 5);
    EXPECT_NEAR(once.blue(), (255 + kBackground.blue()) / 2, 2);
}

TEST(PaintedSurface, QmlPlacesItAndItPaintsTheDrawingBoundToIt)
{
    qml_register_types_VayloDiary();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    DrawingSource source;
    engine.rootContext()->setContextProperty(QStringLiteral("source"), &source);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport VayloDiary\n"
                      "Rectangle { width: 200; height: 200; color: '#faf7f0'\n"
                      "  PaintedSurface { objectName: 'surface'; anchors.fill: parent; drawing: source.drawing } }",
                      QUrl());
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root);
    auto *surface = root->findChild<PaintedSurface *>("surface");
    ASSERT_TRUE(surface);
    EXPECT_TRUE(surface->drawing().isEmpty());

    QSignalSpy changed(surface, &PaintedSurface::drawingChanged);
    source.set(sample());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(surface->drawing(), sample());
    source.set(sample());
    EXPECT_EQ(changed.count(), 1);   // the same drawing again is no change

    QQuickWindow window;
    window.resize(200, 200);
    qobject_cast<QQuickItem *>(root.get())->setParentItem(window.contentItem());
    window.show();
    QImage grabbed;
    ASSERT_TRUE(vaylo::test::processEventsUntil([&] {
        grabbed = window.grabWindow();
        return !grabbed.isNull() && grabbed.pixelColor(150, 130) == QColor(Qt::red);
    })) << grabbed.pixelColor(150, 130).name().toStdString();
    EXPECT_EQ(grabbed.pixelColor(160, 70), kBackground);
    EXPECT_EQ(grabbed.pixelColor(50, 20), QColor(Qt::blue));
}

// What a surface shows follows its drawing, whatever it showed before: a drawing changed on the
// same surface, and a new surface of the same size (painted into the memory the last one left)
// show only their own drawing, at the texture size asked for (half the item's here: the charts
// are painted at the resolution they are shown at).
TEST(PaintedSurface, EachPaintShowsItsOwnDrawingOnly)
{
    qml_register_types_VayloDiary();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    DrawingSource source;
    engine.rootContext()->setContextProperty(QStringLiteral("source"), &source);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport VayloDiary\n"
                      "PaintedSurface { width: 200; height: 200; textureSize: Qt.size(100, 100);"
                      " drawing: source.drawing }",
                      QUrl());
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    QQuickWindow window;
    window.resize(200, 200);
    window.setColor(kBackground);
    window.show();

    const Drawing left = filledRect(QRectF(0, 0, 100, 200), Qt::red);
    const Drawing right = filledRect(QRectF(100, 0, 100, 200), Qt::blue);
    const struct Step {
        const char *what;
        Drawing drawing;
        bool newSurface;
        QColor atLeft, atRight;
    } steps[] = {
        {"first drawing", left, true, Qt::red, kBackground},
        {"drawing changed", right, false, kBackground, Qt::blue},
        {"new surface, same size", left, true, Qt::red, kBackground},
        {"emptied", Drawing{}, false, kBackground, kBackground},
    };
    std::unique_ptr<QObject> surface;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        if (step.newSurface) {
            surface.reset();
            vaylo::test::processEventsUntil([&] { return !window.grabWindow().isNull(); });
            surface.reset(component.create());
            ASSERT_TRUE(surface);
            qobject_cast<QQuickItem *>(surface.get())->setParentItem(window.contentItem());
        }
        source.set(step.drawing);
        QImage grabbed;
        const bool shown = vaylo::test::processEventsUntil([&] {
            grabbed = window.grabWindow();
            return !grabbed.isNull() && grabbed.pixelColor(50, 100) == step.atLeft &&
                   grabbed.pixelColor(150, 100) == step.atRight;
        });
        EXPECT_TRUE(shown) << grabbed.pixelColor(50, 100).name().toStdString() << " "
                           << grabbed.pixelColor(150, 100).name().toStdString();
        // Half the pixels, stretched over the item: the edge between the halves is still there.
        EXPECT_EQ(grabbed.pixelColor(10, 10), step.atLeft);
        EXPECT_EQ(grabbed.pixelColor(190, 190), step.atRight);
    }
}

// A hidden surface keeps its image: shown again with the drawing it had (a report left and shown
// again, its drawing emptied meanwhile), it shows it without painting it again; with another, it
// paints that one, once shown, and not while hidden.
TEST(PaintedSurface, AHiddenSurfaceIsPaintedAgainOnlyWhenShownWithAnotherDrawing)
{
    qml_register_types_VayloDiary();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    DrawingSource source;
    engine.rootContext()->setContextProperty(QStringLiteral("source"), &source);
    const Drawing left = filledRect(QRectF(0, 0, 100, 200), Qt::red);
    const Drawing right = filledRect(QRectF(100, 0, 100, 200), Qt::blue);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport VayloDiary\n"
                      "PaintedSurface { width: 200; height: 200; drawing: source.drawing }",
                      QUrl());
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    QQuickWindow window;
    window.resize(200, 200);
    window.setColor(kBackground);
    window.show();
    source.set(left);
    std::unique_ptr<QQuickItem> surface(qobject_cast<QQuickItem *>(component.create()));
    ASSERT_TRUE(surface);
    surface->setParentItem(window.contentItem());
    const auto shows = [&](QColor atLeft, QColor atRight) {
        QImage grabbed;
        return vaylo::test::processEventsUntil([&] {
            grabbed = window.grabWindow();
            return !grabbed.isNull() && grabbed.pixelColor(50, 100) == atLeft && grabbed.pixelColor(150, 100) == atRight;
        });
    };
    ASSERT_TRUE(shows(Qt::red, kBackground));

    const struct Step {
        const char *what;
        std::vector<Drawing> whileHidden;
        QColor atLeft, atRight;
        int painted;
    } steps[] = {
        {"nothing changed", {}, Qt::red, kBackground, 0},
        {"emptied, then the same again", {Drawing{}, left}, Qt::red, kBackground, 0},
        {"another drawing", {Drawing{}, right}, kBackground, Qt::blue, 1},
        {"back to the first", {left}, Qt::red, kBackground, 1},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        const int before = PaintedSurface::imagesPainted();
        surface->setVisible(false);
        for (const Drawing &d : step.whileHidden) {
            source.set(d);
            window.grabWindow();
        }
        EXPECT_EQ(PaintedSurface::imagesPainted(), before);   // nothing painted while hidden
        surface->setVisible(true);
        EXPECT_TRUE(shows(step.atLeft, step.atRight));
        EXPECT_EQ(PaintedSurface::imagesPainted() - before, step.painted);
    }
}

#include "chart_surface_test.moc"
