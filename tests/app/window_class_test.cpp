#include "app/WindowClass.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vaylo;

namespace {

struct SizeCase {
    QSizeF window;
    const char *name;
    bool narrow;
    bool shortHeight;
    double designScale;   // 1 in the narrow layouts
};

// The breakpoints on either side of each edge, the usual devices, and windows past the cap.
const SizeCase kSizes[] = {
    {{320, 568}, "compact", true, false, 1},
    {{360, 720}, "compact", true, false, 1},       // a phone upright
    {{412, 915}, "compact", true, false, 1},
    {{599.5, 900}, "compact", true, false, 1},
    {{600, 900}, "medium", true, false, 1},
    {{720, 360}, "medium", true, true, 1},         // the phone turned
    {{800, 1280}, "medium", true, false, 1},       // a tablet upright
    {{839, 479}, "medium", true, true, 1},
    {{839, 480}, "medium", true, false, 1},
    {{840, 630}, "expanded", false, false, 840.0 / 2048},
    {{1000, 400}, "expanded", false, true, 400.0 / 1536},
    {{1024, 768}, "expanded", false, false, 0.5},     // the window as it opens: as drawn so far
    {{1280, 800}, "expanded", false, false, 800.0 / 1536},
    {{2048, 800}, "expanded", false, false, 800.0 / 1536},   // wide: the height decides
    {{1920, 1080}, "expanded", false, false, 0.65},  // past the cap: the rest is margin
    {{3840, 2160}, "expanded", false, false, 0.65},
};

class WindowClassSizes : public ::testing::TestWithParam<SizeCase> {};

} // namespace

TEST_P(WindowClassSizes, ClassAndScaleOfTheWindow)
{
    const SizeCase &c = GetParam();
    WindowClass &w = WindowClass::instance();
    w.setSize(c.window);
    EXPECT_EQ(w.name(), c.name);
    EXPECT_EQ(w.narrow(), c.narrow);
    EXPECT_EQ(w.compact(), QString(c.name) == "compact");
    EXPECT_EQ(w.medium(), QString(c.name) == "medium");
    EXPECT_EQ(w.expanded(), !c.narrow);
    EXPECT_EQ(w.shortHeight(), c.shortHeight);
    EXPECT_NEAR(w.designScale(), c.designScale, 1e-9);
    if (w.expanded()) {
        // The design fits the window whole, and its body text never grows past about 20 px
        // high (capitals 0.7 of the type size).
        EXPECT_LE(WindowClass::kDesignWidth * w.designScale(), c.window.width() + 1e-9);
        EXPECT_LE(WindowClass::kDesignHeight * w.designScale(), c.window.height() + 1e-9);
        EXPECT_LE(44 * 0.7 * w.designScale(), 20.1);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowClassSizes, ::testing::ValuesIn(kSizes));

TEST(WindowClass, ATurnOrResizeTellsTheViewsOnce)
{
    WindowClass &w = WindowClass::instance();
    w.setSize({360, 720});
    QSignalSpy changed(&w, &WindowClass::changed);
    w.setSize({720, 360});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(w.name(), "medium");
    EXPECT_TRUE(w.shortHeight());
    w.setSize({720, 360});
    EXPECT_EQ(changed.count(), 1);   // the same size again changes nothing
    // The window opens at the class's size: a new width asks it for nothing of its height,
    // which may be on its way to a new value too.
    QSignalSpy wider(&w, &WindowClass::widthChanged);
    QSignalSpy higher(&w, &WindowClass::heightChanged);
    w.setWidth(1280);
    EXPECT_EQ(wider.count(), 1);
    EXPECT_EQ(higher.count(), 0);
    w.setHeight(800);
    EXPECT_EQ(higher.count(), 1);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_TRUE(w.expanded());
    w.setSize({1024, 768});
}
