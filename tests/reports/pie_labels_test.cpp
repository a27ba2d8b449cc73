// The names over a pie's wedges: one item that draws each label as an image, looking as a
// see-through rounded box with a Text in it looks.

#include "screens/reports/PieLabels.h"
#include "tests/support/TestSupport.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <memory>

// The QML module's type registration; a static library only links it when called.
void qml_register_types_VayloDiary();

using namespace vaylo;

namespace {

// The largest difference of one colour channel between two equally sized images, and how many
// pixels differ by more than `slack`.
struct Difference {
    int most = 0;
    int beyondSlack = 0;
};
Difference compare(const QImage &a, const QImage &b, int slack)
{
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            const int most = std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                                       std::abs(p.blue() - q.blue())});
            d.most = std::max(d.most, most);
            d.beyondSlack += most > slack;
        }
    return d;
}

} // namespace

// Each label against the same label made of QML items (a see-through box of the theme's look with
// a wrapped Text in it), over a wedge's colour, at the design's scale and at the half scale of the
// window the diary opens in: the same size and the same pixels but for the edges of glyphs.
TEST(PieLabels, EachLabelLooksAsABoxWithItsTextInIt)
{
    qml_register_types_VayloDiary();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    const char *texts[] = {
        "Sleep 35%",
        "Exhaustion after a very long walk in the park with two friends and a dog 12%",
        "\u05e2\u05d9\u05d9\u05e4\u05d5\u05ea 20%",
        "\u200f\u0627\u0644\u062a\u0639\u0628 (RTL) 6%",
        "\u05e2\u05d9\u05d9\u05e4\u05d5\u05ea \u05d0\u05d7\u05e8\u05d9 \u05de\u05d0\u05de\u05e5 \u05d2\u05d5\u05e4\u05e0\u05d9 "
        "\u05d0\u05e8\u05d5\u05da \u05de\u05d0\u05d5\u05d3 \u05de\u05d0\u05d5\u05d3 \u05de\u05d0\u05d5\u05d3 30%",
        "",
    };
    for (const double scale : {1.0, 0.5}) {
        for (const char *const &text : texts) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << ", \"" << text << "\"");
            QQmlComponent component(&engine);
            component.setData(R"(import QtQuick
import VayloDiary
Rectangle {
    id: root
    required property string text
    width: 1200; height: 400; color: "#4EC7E5"
    RoundedBox {
        objectName: "reference"
        x: 40; y: 30
        width: Math.min(500, label.implicitWidth + 24)
        height: label.height + 8
        radius: 10
        color: Theme.surface
        opacity: 0.92
        border.color: Theme.line
        border.width: 1
        Text {
            id: label
            x: 12; y: 4
            width: Math.min(implicitWidth, 476)
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.smallSize
            font.weight: Font.Bold
            color: Theme.text
            text: root.text
        }
    }
    PieLabels {
        objectName: "labels"
        anchors.fill: parent
        labels: [{x: 640, y: 30, text: root.text}]
        color: Theme.surface
        borderColor: Theme.line
        textColor: Theme.text
    }
})",
                              QUrl());
            ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
            std::unique_ptr<QObject> made(
                component.createWithInitialProperties({{QStringLiteral("text"), QString::fromUtf8(text)}}));
            auto *root = qobject_cast<QQuickItem *>(made.get());
            ASSERT_TRUE(root);
            auto *reference = root->findChild<QQuickItem *>(QStringLiteral("reference"));
            auto *labels = root->findChild<PieLabels *>(QStringLiteral("labels"));
            ASSERT_TRUE(reference && labels);
            ASSERT_EQ(labels->count(), 1);
            const QRectF rect = labels->labelRect(0);
            EXPECT_EQ(rect.size(), reference->size());

            QQuickWindow window;
            window.resize(int(1200 * scale), int(400 * scale));
            root->setParentItem(window.contentItem());
            root->setTransformOrigin(QQuickItem::TopLeft);
            root->setScale(scale);
            window.show();
            QImage shown;
            ASSERT_TRUE(test::processEventsUntil([&] {
                shown = window.grabWindow();
                return !shown.isNull() && !labels->drawnPixels(0).isEmpty();
            }));
            EXPECT_EQ(labels->drawnPixels(0), (rect.size() * scale).toSize());
            // The two labels and a margin of the wedge around them, in the window's pixels.
            const auto around = [&](QPointF corner) {
                return shown.copy(QRectF((corner - QPointF(8, 8)) * scale, (rect.size() + QSizeF(16, 16)) * scale)
                                      .toAlignedRect());
            };
            const QImage drawn = around(rect.topLeft()), items = around(QPointF(40, 30));
            // The ground, border and corners within a rounding of the see-through; a glyph's edge
            // here and there a little further.
            const Difference d = compare(drawn, items, 3);
            EXPECT_LE(d.beyondSlack, drawn.width() * drawn.height() / 100) << "most " << d.most;
            EXPECT_LT(d.most, 64);
            if (!qEnvironmentVariableIsEmpty("VAYLO_SCREENSHOT_DIR")) {
                const QString name = QStringLiteral("%1/pie-label-%2-%3-")
                                         .arg(qEnvironmentVariable("VAYLO_SCREENSHOT_DIR"))
                                         .arg(int(scale * 10))
                                         .arg(&text - texts);
                drawn.save(name + QStringLiteral("drawn.png"));
                items.save(name + QStringLiteral("items.png"));
            }
        }
    }
}

// A pie's labels change with its report: the nodes follow, none left of the last pie's.
TEST(PieLabels, ShowsTheLabelsItIsGivenAndNoneOnceEmpty)
{
    qml_register_types_VayloDiary();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport VayloDiary\n"
                      "Rectangle { width: 600; height: 300; color: '#CE4550'\n"
                      "  PieLabels { objectName: 'labels'; anchors.fill: parent; color: 'white'; borderColor: 'grey' } }",
                      QUrl());
    std::unique_ptr<QObject> made(component.create());
    auto *root = qobject_cast<QQuickItem *>(made.get());
    ASSERT_TRUE(root);
    auto *labels = root->findChild<PieLabels *>(QStringLiteral("labels"));
    QQuickWindow window;
    window.resize(600, 300);
    root->setParentItem(window.contentItem());
    window.show();
    const QColor wedge(0xCE, 0x45, 0x50);
    const auto showsGround = [&](QPointF at) {
        QImage shown;
        test::processEventsUntil([&] { return !(shown = window.grabWindow()).isNull(); });
        return shown.pixelColor(at.toPoint()) != wedge;
    };
    const auto label = [](double x, double y, const char *text) {
        return QVariantMap{{"x", x}, {"y", y}, {"text", QString::fromLatin1(text)}};
    };
    labels->setLabels({label(10, 10, "Rest 50%"), label(300, 150, "Walking 50%")});
    ASSERT_EQ(labels->count(), 2);
    EXPECT_TRUE(showsGround(QPointF(14, 14) + QPointF(labels->labelRect(0).width() / 2, 0)));
    EXPECT_TRUE(showsGround(QPointF(304, 154)));

    labels->setLabels({label(300, 150, "Walking 100%")});
    EXPECT_FALSE(showsGround(QPointF(20, 20)));
    EXPECT_TRUE(showsGround(QPointF(304, 154)));

    labels->setLabels({});
    EXPECT_EQ(labels->count(), 0);
    EXPECT_FALSE(showsGround(QPointF(304, 154)));
}
