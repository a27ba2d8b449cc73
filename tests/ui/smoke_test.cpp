#include "app/DiaryApplication.h"
#include "tests/support/TestSupport.h"
#include "tests/support/UiDriver.h"

#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vaylo;

// Starts the real application offscreen, waits for its first frame and checks it shows something.
TEST(Smoke, FirstFrameOfTheRealAppIsNotBlank)
{
    test::TempFolder folder;
    Paths paths;
    paths.storageDir = folder.path();
    RecordingLauncher launcher;
    RecordingPhotoLibrary photos;
    DiaryApplication diary({paths, nullptr, &launcher, &photos});
    ASSERT_TRUE(diary.start());
    QQuickWindow *w = diary.window();
    ASSERT_NE(w, nullptr);
    bool swapped = false;
    QObject::connect(w, &QQuickWindow::frameSwapped, [&] { swapped = true; });
    ASSERT_TRUE(test::processEventsUntil([&] { return swapped; }, 10000));

    test::UiDriver ui(w);
    const QImage shot = ui.grab();
    ASSERT_FALSE(shot.isNull());
    if (!qEnvironmentVariableIsEmpty("VAYLO_SCREENSHOT_DIR"))
        shot.save(qEnvironmentVariable("VAYLO_SCREENSHOT_DIR") + "/first-frame.png");
    // Not blank: more than a handful of colours on screen.
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 7)
        for (int x = 0; x < shot.width(); x += 7)
            colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 20);
    // The first start shows the disclaimer, and the first-run home screen once it is read.
    EXPECT_TRUE(ui.isShown("introDisclaimer"));
    ASSERT_TRUE(ui.tap("next_page"));
    EXPECT_TRUE(ui.isShown("yellowButton"));
    EXPECT_EQ(ui.textOf("buttonText"), "CREATE NEW DIARY");
}
