// A lost settings file through the real window: the pop-up that says what was brought back, the
// page that asks what only the settings held, and the home screen of the diary that continues.
#include "app/DiaryApplication.h"
#include "tests/support/AppFixture.h"
#include "tests/support/UiDriver.h"

#include <QQuickItem>
#include <QQuickWindow>

using namespace vaylo;
using namespace vaylo::test;

namespace {

class RecoveryUi : public AppFixture {
protected:
    void TearDown() override
    {
        ui.reset();
        diary.reset();
        flushDeletes();
    }
    std::unique_ptr<DiaryApplication> diary;
    std::unique_ptr<UiDriver> ui;
};

} // namespace

TEST_F(RecoveryUi, ALostSettingsFileIsToldTheAnswersAreAskedOnceAndTheDiaryContinues)
{
    DiarySetup d;
    d.energyDomains = false;
    seedDiary(d);
    for (int day = 1; day <= 9; ++day)
        seedDay(1, day, segments(18, "sleep", "low"), "5,1,0");
    QFile::remove(paths.settingsFile());
    clock.set(at(2024, 3, 14, 10, 0));

    diary = std::make_unique<DiaryApplication>(DiaryApplication::Options{paths, &clock, &launcher, &photos});
    ASSERT_TRUE(diary->start());
    ui = std::make_unique<UiDriver>(diary->window());
    ui->settle();
    ASSERT_TRUE(ui->isShown("recoveredTitle"));
    EXPECT_TRUE(ui->isShown("noticeText"));
    ASSERT_TRUE(ui->tap("closeIcon"));
    ui->settle();

    // Nine days reach into a second week; 18 half-hours of sleep are nine hours.
    ASSERT_TRUE(ui->isShown("recoveryText"));
    expectEveryButtonNamed(diary->window()->contentItem());
    EXPECT_EQ(ui->find("duration2")->state(), "selected");
    EXPECT_EQ(ui->find("hour9")->state(), "selected");
    EXPECT_EQ(ui->find("energyDomains")->state(), "deselected");
    ASSERT_TRUE(ui->tap("duration4"));
    ASSERT_TRUE(ui->tap("continueDiary"));
    ui->settle();
    EXPECT_TRUE(ui->isShown("yellowButton") || ui->isShown("menu_button"));
    EXPECT_FALSE(ui->isShown("recoveryText"));
    EXPECT_EQ(diary->app().state.currentDiaryDuration, 4);
    EXPECT_EQ(diary->app().state.sleepPerNight, 9);
    if (!qEnvironmentVariableIsEmpty("VAYLO_SCREENSHOT_DIR"))
        ui->grab().save(qEnvironmentVariable("VAYLO_SCREENSHOT_DIR") + "/recovery-home.png");
}
