// The diary by finger: a day recorded through the real window with touch events only, from a
// touch screen, as on a tablet or a phone.
#include "app/DiaryApplication.h"
#include "tests/support/AppFixture.h"
#include "tests/support/UiDriver.h"

#include <QAccessible>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace vaylo;
using namespace vaylo::test;

namespace {

// Saves a grab when VAYLO_SCREENSHOT_DIR is set, for a look at the pages.
void keep(const QImage &shot, const char *name)
{
    if (!qEnvironmentVariableIsEmpty("VAYLO_SCREENSHOT_DIR"))
        shot.save(qEnvironmentVariable("VAYLO_SCREENSHOT_DIR") + "/touch-" + name + ".png");
}

// The touch screen every event of these tests comes from, registered once.
QPointingDevice *touchScreen()
{
    static QPointingDevice *device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
    return device;
}

// A finger on the window: down at a point, along a path, up; no mouse event is sent.
class Finger {
public:
    explicit Finger(UiDriver &ui) : m_ui(ui), m_window(ui.window()) {}

    bool tap(const QString &objectName)
    {
        m_ui.settle();
        QQuickItem *item = m_ui.find(objectName);
        if (!item)
            return false;
        stroke(m_ui.centreOf(item), m_ui.centreOf(item), 0);
        return true;
    }
    // Down at `from`, moves to `to` in `steps`, up at `to` (window points).
    void stroke(QPointF from, QPointF to, int steps)
    {
        m_ui.settle();
        QTest::touchEvent(m_window, touchScreen()).press(0, from.toPoint(), m_window);
        for (int i = 1; i <= steps; ++i)
            QTest::touchEvent(m_window, touchScreen()).move(0, (from + (to - from) * (double(i) / steps)).toPoint(), m_window);
        QTest::touchEvent(m_window, touchScreen()).release(0, to.toPoint(), m_window);
        m_ui.settle();
    }
    // Moves the knob of a slider control by `units` design units.
    void dragKnob(const QString &control, const QString &knobName, double units)
    {
        m_ui.settle();
        QQuickItem *c = m_ui.find(control);
        ASSERT_NE(c, nullptr) << qPrintable(control);
        QQuickItem *knob = nullptr;
        for (QQuickItem *child : c->childItems())
            if (child->objectName() == knobName)
                knob = child;
        ASSERT_NE(knob, nullptr) << qPrintable(knobName);
        const QPointF from = m_ui.centreOf(knob);
        stroke(from, c->mapToScene(c->mapFromScene(from) + QPointF(units, 0)), 20);
    }

private:
    UiDriver &m_ui;
    QQuickWindow *m_window;
};

} // namespace

class TouchUi : public AppFixture {
protected:
    QPointF circle(UiDriver &ui, int i) { return ui.centreOf(ui.find(QStringLiteral("activityCircle%1").arg(i))); }
    QString circleState(UiDriver &ui, int i) { return ui.find(QStringLiteral("activityCircle%1").arg(i))->state(); }
    bool inUse(UiDriver &ui, const char *button)
    {
        QAccessibleInterface *a = accessible(ui.find(button));
        return a && a->state().checked;
    }
};

TEST_F(TouchUi, ADayIsRecordedByFinger)
{
    DiarySetup setup;
    setup.start = at(2025, 3, 1, 8, 0);
    setup.energyDomains = true;
    seedDiary(setup);
    seedDay(1, 1, segments(48, "rest", "rest"));
    seedDay(1, 2, segments(48, "rest", "rest"));
    clock.set(at(2025, 3, 3, 9, 5));   // day 3

    DiaryApplication diary({paths, &clock, &launcher, &photos});
    ASSERT_TRUE(diary.start());
    UiDriver ui(diary.window());
    Finger finger(ui);

    // Buttons: the home screen's, the day list's.
    ASSERT_TRUE(finger.tap("yellowButton"));   // CONTINUE DIARY
    ASSERT_TRUE(ui.isShown("continueTitle2"));
    ASSERT_TRUE(finger.tap("mediumYellowButton3"));
    ASSERT_TRUE(ui.isShown("continueDiaryTitle"));

    // The level buttons, and strokes across the circles: each one the finger passes is painted.
    ASSERT_TRUE(finger.tap("activityButtonSleep"));
    EXPECT_TRUE(inUse(ui, "activityButtonSleep"));
    finger.stroke(circle(ui, 0), circle(ui, 12), 6);
    finger.stroke(circle(ui, 1), circle(ui, 13), 6);
    ASSERT_TRUE(finger.tap("activityButtonLow"));
    EXPECT_TRUE(inUse(ui, "activityButtonLow"));
    EXPECT_FALSE(inUse(ui, "activityButtonSleep"));
    finger.stroke(circle(ui, 14), circle(ui, 22), 3);
    finger.stroke(circle(ui, 15), circle(ui, 23), 3);
    finger.stroke(circle(ui, 24), circle(ui, 46), 4);
    finger.stroke(circle(ui, 25), circle(ui, 47), 4);
    for (int i : {0, 5, 12, 13})
        EXPECT_EQ(circleState(ui, i), "sleep") << i;
    for (int i : {14, 15, 30, 47})
        EXPECT_EQ(circleState(ui, i), "low") << i;
    // A tap paints the one circle under the finger.
    ASSERT_TRUE(finger.tap("activityButtonHigh"));
    finger.stroke(circle(ui, 30), circle(ui, 30), 0);
    EXPECT_EQ(circleState(ui, 30), "high");
    EXPECT_EQ(circleState(ui, 28), "low");
    EXPECT_EQ(circleState(ui, 32), "low");
    keep(ui.grab(), "activity");
    ASSERT_TRUE(finger.tap("next_page"));

    // The sliders' knobs follow the finger and snap where it lifts, as they do for a mouse.
    ASSERT_TRUE(ui.isShown("continueDiaryTitle2"));
    finger.dragKnob("symptomSlider0", "symptomSliderBall", 265);
    finger.dragKnob("symptomSlider1", "symptomSliderBall", 160);
    finger.dragKnob("symptomSlider2", "symptomSliderBall", 600);
    keep(ui.grab(), "symptoms");
    ASSERT_TRUE(finger.tap("next_page"));
    ASSERT_TRUE(ui.isShown("continueDiaryEnergyDomains"));
    finger.dragKnob("cogSlider", "estimatedBaselineBall", 300);
    finger.dragKnob("physSlider", "estimatedBaselineBall", 1000);   // only as far as 70
    keep(ui.grab(), "energy");
    ASSERT_TRUE(finger.tap("next_page"));
    ASSERT_TRUE(ui.isShown("continueDiaryTitle3"));
    ASSERT_TRUE(finger.tap("largeYellowButton"));   // Complete
    EXPECT_TRUE(ui.isShown("menu_button"));

    DiaryDatabase db(paths.databaseFile());
    const auto records = db.dayRecordsByDay(1);
    ASSERT_EQ(records.size(), 3u);
    const DayRecord &day3 = records[2];
    EXPECT_EQ(day3.dateRecorded, 3);
    QStringList expected;
    for (int i = 0; i < 48; ++i)
        expected << (i < 14 ? "sleep" : i == 30 ? "high" : "low");
    EXPECT_EQ(day3.segments, expected.join(','));
    EXPECT_EQ(day3.dayComplete, "yes");
    EXPECT_EQ(day3.symptoms, "5,3,10");
    EXPECT_EQ(day3.energyDomains, "30,70,0,0");
}
