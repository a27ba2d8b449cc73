// The drawn images' helper: a look is drawn once and shared, the cache stays within its bytes,
// and an image is shown sharp on the window's whole pixels wherever its item stands.

#include "platform/DrawnImage.h"
#include "tests/support/TestSupport.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <memory>

using vaylo::DrawnImageCache;
using vaylo::WholePixelImageNode;

namespace {

QImage filled(int side, QRgb colour)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

TEST(DrawnImageCache, DrawsEachLookOnceAndStaysWithinItsBytes)
{
    // Room for three images of 10 x 10 (400 bytes each), not four.
    DrawnImageCache<int> cache(1300);
    int drawn = 0;
    const auto draw = [&] {
        ++drawn;
        return filled(10, 0xff00ff00);
    };
    const QImage first = cache.get(1, draw);
    EXPECT_EQ(cache.get(1, draw).cacheKey(), first.cacheKey());   // shared, not drawn again
    EXPECT_EQ(drawn, 1);
    cache.get(2, draw);
    cache.get(3, draw);
    EXPECT_EQ(cache.bytes(), 1200);
    EXPECT_EQ(drawn, 3);
    // A fourth look starts the cache again: what it held is drawn again when asked for.
    cache.get(4, draw);
    EXPECT_LE(cache.bytes(), 1300);
    cache.get(1, draw);
    EXPECT_EQ(drawn, 5);
    EXPECT_EQ(cache.drawn(), 5);
}

// An item that shows one image of 6 x 6 pixels, drawn at one pixel per unit, from its corner.
class OneImage final : public QQuickItem {
public:
    OneImage() { setFlag(ItemHasContents); }

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override
    {
        auto *node = old ? static_cast<WholePixelImageNode *>(old) : new WholePixelImageNode(*window());
        node->show(*this, m_image, 1, QPointF(2, 0));
        return node;
    }

private:
    QImage m_image = filled(6, 0xff0000ff);
};

// Wherever the item stands between two pixels, its image covers whole pixels from the one
// nearest its place, in full colour: never blurred over a fraction of a pixel.
TEST(WholePixelImageNode, ShowsItsImageOnTheNearestWholePixels)
{
    const struct Case {
        double x;
        int firstPixel;   // the image's place is x + 2
    } cases[] = {{10.0, 12}, {10.3, 12}, {10.5, 13}, {10.7, 13}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.x);
        QQuickWindow window;
        window.setColor(Qt::white);
        window.resize(40, 20);
        OneImage item;
        item.setParentItem(window.contentItem());
        item.setPosition(QPointF(c.x, 5.25));
        item.setSize(QSizeF(10, 10));
        window.show();
        QImage shown;
        ASSERT_TRUE(vaylo::test::processEventsUntil([&] {
            shown = window.grabWindow();
            return !shown.isNull();
        }));
        shown = shown.convertToFormat(QImage::Format_ARGB32);
        const int top = 5;   // 5.25 rounds to 5
        EXPECT_EQ(shown.pixel(c.firstPixel - 1, top + 2), QColor(Qt::white).rgb());
        for (int x = c.firstPixel; x < c.firstPixel + 6; ++x)
            EXPECT_EQ(shown.pixel(x, top + 2), QColor(Qt::blue).rgb()) << x;
        EXPECT_EQ(shown.pixel(c.firstPixel + 6, top + 2), QColor(Qt::white).rgb());
        EXPECT_EQ(shown.pixel(c.firstPixel + 2, top), QColor(Qt::blue).rgb());
        EXPECT_EQ(shown.pixel(c.firstPixel + 2, top - 1), QColor(Qt::white).rgb());
    }
}

} // namespace
