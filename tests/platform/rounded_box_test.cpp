// A RoundedBox looks as a Rectangle of the same colour, radius and border, and a second box of one
// look draws nothing new.

#include "platform/BadgeMarks.h"
#include "platform/RoundedBox.h"
#include "tests/support/TestSupport.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

void qml_register_types_VayloDiary();

using vaylo::RoundedBox;

namespace {

struct Look {
    const char *name;
    double width;
    double height;
    double radius;
    const char *fill;
    const char *border;   // empty: no border set
    int borderWidth;
    double scale;         // of the parent both shapes sit in
    double x = 8;         // of both shapes in their parent
    double y = 8;
    bool whole = false;   // the box drawn as one image of itself
};

std::ostream &operator<<(std::ostream &out, const Look &look) { return out << look.name; }

// The QML text of one shape: a Rectangle or a RoundedBox with the look's properties.
QByteArray shape(const char *type, const Look &look, double x)
{
    QByteArray text = QByteArray(type) + " { objectName: '" + type + "'"
                    + "; x: " + QByteArray::number(x) + "; y: " + QByteArray::number(look.y)
                    + "; width: " + QByteArray::number(look.width)
                    + "; height: " + QByteArray::number(look.height)
                    + "; radius: " + QByteArray::number(look.radius)
                    + "; color: '" + look.fill + "'";
    if (*look.border)
        text += QByteArray("; border.color: '") + look.border + "'; border.width: "
              + QByteArray::number(look.borderWidth);
    if (look.whole && QByteArray(type) == "RoundedBox")
        text += "; wholeImage: true";
    return text + " }\n";
}

std::unique_ptr<QQuickWindow> showWindow(QQmlEngine &engine, const QByteArray &qml)
{
    qml_register_types_VayloDiary();
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport VayloDiary\n" + qml, QUrl());
    EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    if (window)
        window->show();
    return window;
}

QImage grabSettled(QQuickWindow &window)
{
    QImage grabbed;
    vaylo::test::processEventsUntil([&] {
        grabbed = window.grabWindow();
        return !grabbed.isNull();
    });
    return grabbed.convertToFormat(QImage::Format_ARGB32);
}

int difference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Where the reference is flat (the pixel and its eight neighbours one colour) the box must show
// that colour; along the reference's edges antialiasing may differ, a pixel here and there by
// much (the reference's corners are drawn at another resolution and scaled), the rest by little.
struct Comparison {
    int flatMismatches = 0;
    int edgeMismatches = 0;
};

// A box drawn as a whole image stands on whole pixels, up to half a pixel from where the
// reference lies: it may match its reference a pixel away (`slack`).
Comparison compare(const QImage &reference, const QImage &box, bool slack)
{
    Comparison result;
    for (int y = 0; y < reference.height(); ++y) {
        for (int x = 0; x < reference.width(); ++x) {
            const QRgb want = reference.pixel(x, y);
            bool flat = true;
            for (int dy = -1; dy <= 1 && flat; ++dy)
                for (int dx = -1; dx <= 1 && flat; ++dx) {
                    const int nx = std::clamp(x + dx, 0, reference.width() - 1);
                    const int ny = std::clamp(y + dy, 0, reference.height() - 1);
                    flat = difference(reference.pixel(nx, ny), want) <= 2;
                }
            int off = difference(box.pixel(x, y), want);
            for (int dy = -1; slack && dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = std::clamp(x + dx, 0, box.width() - 1);
                    const int ny = std::clamp(y + dy, 0, box.height() - 1);
                    off = std::min(off, difference(box.pixel(nx, ny), want));
                }
            if (flat && off > 6)
                ++result.flatMismatches;
            if (!flat && off > 110)
                ++result.edgeMismatches;
        }
    }
    return result;
}

class RoundedBoxLooksAsRectangle : public ::testing::TestWithParam<Look> {};

TEST_P(RoundedBoxLooksAsRectangle, PixelForPixel)
{
    const Look &look = GetParam();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The box sits beside the rectangle, a whole number of pixels further on.
    const double step = std::ceil((look.width + 40) / 4) * 4;
    const QByteArray qml = "Window { width: " + QByteArray::number(std::ceil((look.x + 2 * step) * look.scale) + 8)
                         + "; height: " + QByteArray::number(std::ceil((look.y + look.height) * look.scale) + 16)
                         + "; color: '#3a5a3a'\n"
                         + "Item { scale: " + QByteArray::number(look.scale) + "; transformOrigin: Item.TopLeft\n"
                         + shape("Rectangle", look, look.x) + shape("RoundedBox", look, look.x + step) + "} }";
    const auto window = showWindow(engine, qml);
    ASSERT_TRUE(window);
    const QImage shown = grabSettled(*window);
    ASSERT_FALSE(shown.isNull());

    auto *rectangle = window->findChild<QQuickItem *>("Rectangle");
    auto *box = window->findChild<QQuickItem *>("RoundedBox");
    ASSERT_TRUE(rectangle && box);
    const QRect area = rectangle->mapRectToScene(rectangle->boundingRect()).toAlignedRect().adjusted(-2, -2, 2, 2);
    const int shift = int(std::lround(step * look.scale));
    const auto expectAlike = [&](const QImage &shown, const char *when) {
        const Comparison result = compare(shown.copy(area), shown.copy(area.translated(shift, 0)), look.whole);
        if (result.flatMismatches > 0 || result.edgeMismatches > 8)
            shown.save(QStringLiteral("rounded_box_%1_%2.png").arg(QString::fromLatin1(look.name), QString::fromLatin1(when)));
        EXPECT_EQ(result.flatMismatches, 0) << when;
        EXPECT_LE(result.edgeMismatches, 8) << when;
    };
    expectAlike(shown, "first");

    // Changed while shown (a pressed button, the theme switched): both shapes change alike.
    for (QQuickItem *shape : {rectangle, box}) {
        shape->setProperty("color", QColor(0x0a, 0x49, 0x7b));
        shape->setProperty("radius", look.radius / 2);
        shape->setHeight(look.height * 0.75);
    }
    expectAlike(grabSettled(*window), "changed");
}

INSTANTIATE_TEST_SUITE_P(
    Looks, RoundedBoxLooksAsRectangle,
    ::testing::Values(
        Look{"square", 120, 80, 0, "#f7cc15", "", 0, 1},
        Look{"squareBordered", 120, 80, 0, "#f7cc15", "#1f1f1f", 2, 0.5},
        Look{"smallRadius", 200, 90, 12, "#f7cc15", "", 0, 0.5},
        Look{"button", 760, 140, 24, "#f7cc15", "#5c5c5c", 2, 0.5},
        Look{"buttonThickBorder", 150, 120, 24, "#0a497b", "#1f1f1f", 6, 0.5},
        Look{"buttonOffPixel", 430, 100, 24, "#f7cc15", "#5c5c5c", 2, 0.5, 37, 23},
        Look{"disc", 116, 116, 58, "#80c341", "#5c5c5c", 2, 0.5},
        Look{"discFullSize", 140, 140, 70, "#ce4550", "", 0, 1},
        Look{"discThickBorder", 96, 96, 48, "#faf7f0", "#1f1f1f", 6, 1},
        Look{"ring", 120, 120, 60, "transparent", "#0a497b", 6, 1},
        Look{"outlineThinnerRadius", 56, 40, 4, "transparent", "#0a497b", 6, 1},
        Look{"outlineButton", 430, 96, 24, "transparent", "#1f1f1f", 2, 0.5},
        Look{"radiusBeyondHalf", 100, 60, 500, "#4ec7e5", "#1f1f1f", 2, 1},
        Look{"wholeButton", 560, 140, 24, "#f7cc15", "#5c5c5c", 2, 0.5, 8, 8, true},
        Look{"wholeOffPixel", 430, 100, 24, "#f7cc15", "#5c5c5c", 2, 0.53, 37, 23, true},
        Look{"wholeRing", 120, 120, 60, "transparent", "#0a497b", 6, 1, 8, 8, true},
        // Too large for an image of its own: drawn as a nine-patch still.
        Look{"wholeTooLarge", 1400, 700, 24, "#f7cc15", "#5c5c5c", 2, 1, 8, 8, true}),
    [](const ::testing::TestParamInfo<Look> &info) { return std::string(info.param.name); });

// A badge's ring of marks looks as ten discs of RoundedBox placed round the badge, filled or not.
TEST(BadgeMarks, LookAsTenBoxes)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    for (const double scale : {0.5, 0.4, 1.0}) {
        SCOPED_TRACE(scale);
        const QByteArray s = QByteArray::number(scale);
        const auto window = showWindow(engine,
            "Window { width: " + QByteArray::number(std::ceil(900 * scale)) + "; height: " +
            QByteArray::number(std::ceil(440 * scale)) + "; color: '#faf7f0'\n"
            "  Item { scale: " + s + "; transformOrigin: Item.TopLeft\n"
            "    Item { id: boxes; objectName: 'boxes'; x: 10; y: 10; width: 420; height: 420\n"
            "      Repeater { model: 10\n"
            "        RoundedBox { required property int index; width: 32; height: 32; radius: 16\n"
            "          readonly property real angle: (index * 36 - 90) * Math.PI / 180\n"
            "          x: boxes.width / 2 + Math.cos(angle) * (boxes.width / 2 - 36) - width / 2\n"
            "          y: boxes.height / 2 + Math.sin(angle) * (boxes.height / 2 - 36) - height / 2\n"
            "          color: index < 4 ? '#80c341' : '#d8d8d8'; border.color: '#1f1f1f'; border.width: 1 } } }\n"
            "    BadgeMarks { objectName: 'marks'; x: 450; y: 10; width: 420; height: 420; filled: 4\n"
            "      markColor: '#80c341'; emptyColor: '#d8d8d8'; edgeColor: '#1f1f1f' } } }");
        ASSERT_TRUE(window);
        const QImage shown = grabSettled(*window);
        auto *boxes = window->findChild<QQuickItem *>("boxes");
        auto *marks = window->findChild<QQuickItem *>("marks");
        ASSERT_TRUE(boxes && marks);
        const QRect area = boxes->mapRectToScene(boxes->boundingRect()).toAlignedRect();
        const QRect other = marks->mapRectToScene(marks->boundingRect()).toAlignedRect();
        ASSERT_EQ(area.size(), other.size());
        const Comparison result = compare(shown.copy(area), shown.copy(other), true);
        if (result.flatMismatches > 0 || result.edgeMismatches > 20)
            shown.save(QStringLiteral("badge_marks_%1.png").arg(scale));
        EXPECT_EQ(result.flatMismatches, 0);
        EXPECT_LE(result.edgeMismatches, 20);   // about one a mark: each stands on whole pixels
        // The filled marks are in their colour, the others not: the fourth and the fifth.
        const QPointF fourth = marks->mapToScene(static_cast<vaylo::BadgeMarks *>(marks)->centreOf(3));
        const QPointF fifth = marks->mapToScene(static_cast<vaylo::BadgeMarks *>(marks)->centreOf(4));
        EXPECT_EQ(shown.pixel(fourth.toPoint()), QColor("#80c341").rgb());
        EXPECT_EQ(shown.pixel(fifth.toPoint()), QColor("#d8d8d8").rgb());
    }
}

// Two boxes of one look make one corner image; another colour or another scale makes another;
// a new window shows a look already drawn without drawing it again.
TEST(RoundedBoxCircles, OneImagePerLook)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    const int before = RoundedBox::circleImagesDrawn();
    {
        const auto window = showWindow(engine,
            "Window { id: w; width: 400; height: 200; color: 'white'\n"
            "  Item { scale: w.width / 400; transformOrigin: Item.TopLeft\n"
            "  RoundedBox { objectName: 'first'; width: 150; height: 80; radius: 21; color: '#123456'"
            "; border.color: '#654321'; border.width: 3 }\n"
            "  RoundedBox { objectName: 'second'; x: 200; width: 180; height: 60; radius: 21; color: '#123456'"
            "; border.color: '#654321'; border.width: 3 } } }");
        ASSERT_TRUE(window);
        grabSettled(*window);
        EXPECT_EQ(RoundedBox::circleImagesDrawn() - before, 1);

        auto *second = window->findChild<RoundedBox *>("second");
        ASSERT_TRUE(second);
        second->setColor(QColor(0x12, 0x34, 0x57));
        grabSettled(*window);
        EXPECT_EQ(RoundedBox::circleImagesDrawn() - before, 2);
        // The same look again draws nothing.
        auto *first = window->findChild<RoundedBox *>("first");
        first->setColor(second->color());
        grabSettled(*window);
        EXPECT_EQ(RoundedBox::circleImagesDrawn() - before, 2);

        // A bigger window scales the boxes up: their corners are drawn again with more pixels.
        window->resize(800, 400);
        ASSERT_TRUE(vaylo::test::processEventsUntil([&] { return second->parentItem()->scale() == 2; }));
        grabSettled(*window);
        EXPECT_EQ(RoundedBox::circleImagesDrawn() - before, 3);
    }

    // Another window of a look already drawn makes its texture from the image in the cache.
    const auto again = showWindow(engine,
        "Window { width: 200; height: 100\n"
        "  RoundedBox { width: 150; height: 80; radius: 21; color: '#123456'"
        "; border.color: '#654321'; border.width: 3 } }");
    ASSERT_TRUE(again);
    grabSettled(*again);
    EXPECT_EQ(RoundedBox::circleImagesDrawn() - before, 3);
}

} // namespace

namespace {

// A box drawn at a design scale, placed off the whole units as a layout places it.
struct ScaledBox {
    const char *name;
    double width;
    double height;
    double radius;
    int borderWidth;   // 0: no border
    double x;
    double y;
};

std::ostream &operator<<(std::ostream &out, const ScaledBox &box) { return out << box.name; }

// How far inside a rounded rectangle a point lies (negative inside, in the point's units).
double distanceToOutline(QPointF point, const QRectF &rect, double radius)
{
    const QPointF centre = rect.center();
    const double qx = std::abs(point.x() - centre.x()) - (rect.width() / 2 - radius);
    const double qy = std::abs(point.y() - centre.y()) - (rect.height() / 2 - radius);
    return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - radius;
}

class RoundedBoxAtScales : public ::testing::TestWithParam<ScaledBox> {};

// Inside its border a box is its fill all through, at every scale of the design: no row or
// column of a corner image, nor a join of its pieces, shows as a line across it.
TEST_P(RoundedBoxAtScales, FillHasNoSeams)
{
    const ScaledBox &box = GetParam();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    const QColor fill("#f7cc15");
    // The expanded design's scales at common window sizes, and a narrow layout's unit scale on a
    // screen of two pixels to the unit.
    for (const double scale : {0.5, 0.52, 800.0 / 1536, 0.5625, 0.65, 0.7, 1080.0 / 1536, 0.9375, 2.0}) {
        SCOPED_TRACE(scale);
        QByteArray border;
        if (box.borderWidth > 0)
            border = "; border.color: '#5c5c5c'; border.width: " + QByteArray::number(box.borderWidth);
        const auto window = showWindow(engine,
            "Window { width: " + QByteArray::number(std::ceil((box.x + box.width + 20) * scale)) +
            "; height: " + QByteArray::number(std::ceil((box.y + box.height + 20) * scale)) + "; color: '#2a2a2a'\n"
            "  Item { scale: " + QByteArray::number(scale) + "; transformOrigin: Item.TopLeft\n"
            "    RoundedBox { objectName: 'box'; x: " + QByteArray::number(box.x) + "; y: " +
            QByteArray::number(box.y) + "; width: " + QByteArray::number(box.width) + "; height: " +
            QByteArray::number(box.height) + "; radius: " + QByteArray::number(box.radius) +
            "; color: '" + fill.name().toLatin1() + "'" + border + " } } }");
        ASSERT_TRUE(window);
        const QImage shown = grabSettled(*window);
        ASSERT_FALSE(shown.isNull());
        auto *item = window->findChild<QQuickItem *>("box");
        ASSERT_TRUE(item);
        const qreal ratio = window->effectiveDevicePixelRatio();
        const QRectF rect(item->mapToScene(QPointF(0, 0)) * ratio,
                          item->mapToScene(QPointF(item->width(), item->height())) * ratio);
        const double radius = std::min(box.radius, std::min(box.width, box.height) / 2) * scale * ratio;
        // Well inside the border, a pixel and a half clear of where the outline may fall.
        const double inset = box.borderWidth * scale * ratio + 1.5;
        int off = 0;
        QPoint first;
        for (int y = int(rect.top()); y <= int(rect.bottom()); ++y)
            for (int x = int(rect.left()); x <= int(rect.right()); ++x) {
                if (distanceToOutline(QPointF(x + 0.5, y + 0.5), rect, radius) > -inset)
                    continue;
                if (difference(shown.pixel(x, y), fill.rgb()) > 8 && off++ == 0)
                    first = QPoint(x, y);
            }
        if (off > 0)
            shown.save(QStringLiteral("rounded_box_seams_%1_%2.png").arg(QString::fromLatin1(box.name)).arg(scale));
        EXPECT_EQ(off, 0) << "first at " << first.x() << "," << first.y() << ": "
                          << QColor(shown.pixel(first)).name().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, RoundedBoxAtScales,
    ::testing::Values(
        // The bottom menu's button: a pill, its radius half its height.
        ScaledBox{"pill", 300, 104, 52, 0, 137, 117},
        // Where the bottom menu puts it: half a pixel off the whole pixels at 1280 x 800.
        ScaledBox{"menuPill", 300, 104, 52, 0, 106, 648},
        ScaledBox{"pillBordered", 300, 104, 52, 2, 211, 37},
        // A wide button of the settings page, and one whose corners meet across its height.
        ScaledBox{"wideButton", 560, 140, 24, 2, 163, 61},
        ScaledBox{"cornersMeet", 560, 50, 24, 2, 37, 23}),
    [](const ::testing::TestParamInfo<ScaledBox> &info) { return std::string(info.param.name); });

} // namespace
