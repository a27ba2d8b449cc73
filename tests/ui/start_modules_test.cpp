// What a start loads before it shows its first screens: at a phone's size and at a tablet's, the
// home screen in both states, the first start's disclaimer and the open bottom menu are placed by
// Column and by hand, and the process loads no Qt Quick Layouts (their library and plugin made a
// narrow start 5% to 8% later). A screen further in (set-up, recording) may use them.
#include "app/DiaryApplication.h"
#include "app/PopupLayer.h"
#include "app/WindowClass.h"
#include "tests/support/AppFixture.h"
#include "tests/support/UiDriver.h"

#include <QFile>
#include <QQuickWindow>

using namespace vaylo;
using namespace vaylo::test;

namespace {

// Whether a library whose file name holds `name` is mapped into this process.
bool libraryLoaded(const QByteArray &name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains(name);
}

struct StartCase {
    const char *name;
    QSize size;
    bool firstStart;   // the first-run home with the disclaimer open; else a diary eleven days in
};

const StartCase kStarts[] = {
    {"phoneFirstStart", {360, 720}, true},
    {"phoneLaterStart", {360, 720}, false},
    {"tabletUprightLaterStart", {800, 1280}, false},
    {"tabletSidewaysFirstStart", {1280, 800}, true},
    {"tabletSidewaysLaterStart", {1280, 800}, false},
};

class StartModules : public AppFixture, public ::testing::WithParamInterface<StartCase> {
protected:
    void TearDown() override
    {
        diary.reset();
        flushDeletes();
        WindowClass::instance().setSize({1024, 768});
    }
    std::unique_ptr<DiaryApplication> diary;
};

TEST_P(StartModules, TheFirstScreensAndTheMenuLoadNoQtQuickLayouts)
{
    const StartCase &c = GetParam();
    ASSERT_FALSE(libraryLoaded("libQt6QuickLayouts")) << "loaded before the start: the test cannot tell";
    if (!c.firstStart) {
        seedDiary(DiarySetup{});
        for (int day = 1; day <= 11; ++day)
            seedDay(1, day, segments(16, "sleep", "low"), "5,1,0");
        clock.set(at(2024, 3, 16, 10, 0));
    }
    WindowClass::instance().setSize(c.size);
    diary = std::make_unique<DiaryApplication>(DiaryApplication::Options{paths, &clock, &launcher, &photos});
    ASSERT_TRUE(diary->start());
    diary->window()->resize(c.size);
    UiDriver ui(diary->window());
    ui.settle();
    EXPECT_EQ(diary->app().popups().isOpen(), c.firstStart);
    EXPECT_FALSE(libraryLoaded("libQt6QuickLayouts")) << "the first screen";

    // The menu opens from the home screen of a later start (under the disclaimer it takes no press).
    if (!c.firstStart) {
        diary->app().bottomMenu().menuButtonPressed();
        ui.settle();
        ASSERT_TRUE(diary->app().bottomMenu().open());
        EXPECT_FALSE(libraryLoaded("libQt6QuickLayouts")) << "the open menu";
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, StartModules, ::testing::ValuesIn(kStarts),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
