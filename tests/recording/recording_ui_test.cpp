// One whole day recorded through the real window, from the home screen back to it.
#include "app/DiaryApplication.h"
#include "screens/recording/DayFlowScreen.h"
#include "tests/support/AppFixture.h"
#include "tests/recording/UnreadableComment.h"
#include "tests/support/UiDriver.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace vaylo;
using namespace vaylo::test;

namespace {

// Saves a grab when VAYLO_SCREENSHOT_DIR is set, for a look at the pages.
void keep(const QImage &shot, const char *name)
{
    // An empty variable counts as unset. The result of the save is dropped, so a folder that
    // cannot be written to never fails a test.
    if (!qEnvironmentVariableIsEmpty("VAYLO_SCREENSHOT_DIR"))
        shot.save(qEnvironmentVariable("VAYLO_SCREENSHOT_DIR") + "/rec-" + name + ".png");
}

// Each channel may differ by up to 6, and alpha is ignored. For #0A497B, whose red is 10, a red
// from 4 to 16 passes.
bool closeTo(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) <= 6 && std::abs(a.green() - b.green()) <= 6 && std::abs(a.blue() - b.blue()) <= 6;
}

// Gives null when the item is not found, so a caller that goes on to use the result should assert
// it first. The interface belongs to Qt's accessibility cache and must not be deleted.
QAccessibleInterface *accessible(UiDriver &ui, const char *name)
{
    QQuickItem *item = ui.find(name);
    return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
}

} // namespace

// Each test seeds the diary and sets the clock before it starts the application, since the start
// reads both. The application and its driver are locals in that order, so the driver, which works
// on the application's window, is destroyed first.
class RecordingUi : public AppFixture {
protected:
    // Window point of a design point on the current page.
    QPointF designToWindow(UiDriver &ui, QPointF p)
    {
        QQuickItem *area = ui.find("screenArea");
        return area->mapToScene(p);
    }
    // Circles are numbered by half hour from midnight: circle 19 begins at 09:30. Even numbers are
    // the full hours and odd ones the half hours, each in a row of their own, so a straight stroke
    // from 0 to 12 passes 0, 2, 4 and so on up to 12.
    QPointF circle(UiDriver &ui, int i) { return ui.centreOf(ui.find(QStringLiteral("activityCircle%1").arg(i))); }
    // Drags the ball of a slider control by `units` design units.
    void dragBall(UiDriver &ui, const QString &control, const QString &ballName, double units)
    {
        // The ball is looked for among the control's direct children only. A failed assertion here
        // leaves just this helper, though the test is still marked as failed.
        QQuickItem *c = ui.find(control);
        ASSERT_NE(c, nullptr) << qPrintable(control);
        QQuickItem *ball = nullptr;
        for (QQuickItem *child : c->childItems())
            if (child->objectName() == ballName)
                ball = child;
        ASSERT_NE(ball, nullptr);
        const QPointF from = ui.centreOf(ball);
        // The distance is added in the control's own coordinates and then mapped back to the
        // window, so `units` stays a design distance however far the page is scaled.
        const QPointF to = c->mapToScene(c->mapFromScene(from) + QPointF(units, 0));
        ui.drag(from, to, 20);
    }
};

TEST_F(RecordingUi, AWholeDayIsRecordedThroughTheWindow)
{
    DiarySetup setup;
    setup.start = at(2025, 3, 1, 8, 0);
    setup.energyDomains = true;
    seedDiary(setup);
    // Day 1 gets a record and day 2 none. The day list is then expected to leave out day 1 and
    // still offer day 2.
    seedDay(1, 1, segments(48, "rest", "rest"));
    clock.set(at(2025, 3, 3, 9, 5));   // day 3

    DiaryApplication diary({paths, &clock, &launcher, &photos});
    ASSERT_TRUE(diary.start());
    UiDriver ui(diary.window());

    ASSERT_TRUE(ui.tap("yellowButton"));   // CONTINUE DIARY
    ASSERT_TRUE(ui.isShown("continueTitle2"));
    EXPECT_FALSE(ui.isShown("mediumYellowButton1"));
    ASSERT_TRUE(ui.isShown("mediumYellowButton2"));
    EXPECT_EQ(ui.textOf("mediumYellowButton2"), "Sunday 2 March");
    keep(ui.grab(), "daylist");

    ASSERT_TRUE(ui.tap("mediumYellowButton3"));
    ASSERT_TRUE(ui.isShown("continueDiaryTitle"));
    EXPECT_FALSE(ui.isShown("menu_button"));
    EXPECT_EQ(ui.textOf("titleDate"), "9:05 Monday 3 March");

    // Sleep from midnight to 07:00 in two strokes, the rest of the morning one stroke per row.
    ASSERT_TRUE(ui.tap("activityButtonSleep"));
    // Circles 0 to 12 by even numbers, then 1 to 13 by odd ones, make 14 half hours, which is
    // midnight to 07:00.
    ui.drag(circle(ui, 0), circle(ui, 12), 6);
    ui.drag(circle(ui, 1), circle(ui, 13), 6);
    ASSERT_TRUE(ui.tap("activityButtonMedium"));
    ui.drag(circle(ui, 14), circle(ui, 22), 3);
    ui.drag(circle(ui, 15), circle(ui, 23), 3);
    ASSERT_TRUE(ui.tap("activityButtonLow"));
    // Noon to midnight, circles 24 to 47. This must come before the single tap on circle 30, or
    // the low stroke would paint over it.
    ui.drag(circle(ui, 24), circle(ui, 46), 4);
    ui.drag(circle(ui, 25), circle(ui, 47), 4);
    ASSERT_TRUE(ui.tap("activityButtonHigh"));
    // Circle 30 is 15:00 to 15:30. It is already low from the stroke before, so this also shows
    // that a painted circle takes a new level.
    ASSERT_TRUE(ui.tap("activityCircle30"));   // one tap, one circle

    // What a screen reader finds: named circles, the level in use, presses that paint.
    QAccessibleInterface *high = accessible(ui, "activityButtonHigh");
    ASSERT_NE(high, nullptr);
    EXPECT_EQ(high->role(), QAccessible::Button);
    EXPECT_EQ(high->text(QAccessible::Name), "High");
    EXPECT_TRUE(high->state().checked);
    EXPECT_FALSE(accessible(ui, "activityButtonLow")->state().checked);
    QAccessibleInterface *c19 = accessible(ui, "activityCircle19");
    EXPECT_EQ(c19->role(), QAccessible::Button);
    EXPECT_EQ(c19->text(QAccessible::Name), "09:30 to 10:00, medium");
    // A press through accessibility paints with the level in use, here high, just as a tap does.
    c19->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ui.settle();
    EXPECT_EQ(c19->text(QAccessible::Name), "09:30 to 10:00, high");
    // Circle 19 is put back to medium, because the stored day is compared below with medium for
    // all of circles 14 to 23.
    ASSERT_TRUE(ui.tap("activityButtonMedium"));
    c19->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ui.settle();
    EXPECT_EQ(c19->text(QAccessible::Name), "09:30 to 10:00, medium");
    const QImage activity = ui.grab();
    keep(activity, "activity");
    // The grab is in device pixels while circle centres are in window points. At a ratio of 1.5
    // the point (100, 40) is pixel (150, 60); without the factor the wrong spot would be sampled.
    const qreal dpr = diary.window()->effectiveDevicePixelRatio();
    // Finds the circle on the live page but reads its colour from the earlier grab, so it must be
    // used before leaving the activity page.
    const auto colourAt = [&](int i) { return QColor(activity.pixel((circle(ui, i) * dpr).toPoint())); };
    // One circle for each level painted: 0 sleep, 14 medium, 30 high and 32 low.
    EXPECT_TRUE(closeTo(colourAt(0), QColor("#0A497B"))) << qPrintable(colourAt(0).name());
    EXPECT_TRUE(closeTo(colourAt(14), QColor("#F7CC15"))) << qPrintable(colourAt(14).name());
    EXPECT_TRUE(closeTo(colourAt(30), QColor("#CE4550"))) << qPrintable(colourAt(30).name());
    EXPECT_TRUE(closeTo(colourAt(32), QColor("#80C341"))) << qPrintable(colourAt(32).name());
    ASSERT_TRUE(ui.tap("next_page"));

    ASSERT_TRUE(ui.isShown("continueDiaryTitle2"));
    // These two drags are expected to be stored as 5 and 10, the first and third values of
    // "5,3,10".
    dragBall(ui, "symptomSlider0", "symptomSliderBall", 265);
    dragBall(ui, "symptomSlider2", "symptomSliderBall", 600);
    // Set and stepped through accessibility, the PENE slider moves as a drag would.
    QAccessibleInterface *pene = accessible(ui, "symptomSlider1");
    ASSERT_NE(pene, nullptr);
    EXPECT_EQ(pene->role(), QAccessible::Slider);
    EXPECT_EQ(pene->text(QAccessible::Name), "PENE");
    ASSERT_NE(pene->valueInterface(), nullptr);
    // Set to 4 and then stepped down once, so the 3 checked below needs both the set and the step
    // to work. It is the middle value of "5,3,10".
    pene->valueInterface()->setCurrentValue(4);
    pene->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    ui.settle();
    EXPECT_EQ(pene->valueInterface()->currentValue().toInt(), 3);
    keep(ui.grab(), "symptoms");
    ASSERT_TRUE(ui.tap("next_page"));

    ASSERT_TRUE(ui.isShown("continueDiaryEnergyDomains"));
    dragBall(ui, "cogSlider", "estimatedBaselineBall", 300);
    dragBall(ui, "physSlider", "estimatedBaselineBall", 1000);   // only as far as 70
    keep(ui.grab(), "energy");
    ASSERT_TRUE(ui.tap("next_page"));

    ASSERT_TRUE(ui.isShown("continueDiaryTitle3"));
    keep(ui.grab(), "comments");
    QAccessibleInterface *input = accessible(ui, "input");
    EXPECT_EQ(input->role(), QAccessible::EditableText);
    EXPECT_EQ(input->text(QAccessible::Name), "Comment");
    EXPECT_EQ(accessible(ui, "saveButton")->role(), QAccessible::Button);
    EXPECT_EQ(accessible(ui, "largeYellowButton")->text(QAccessible::Name), "Complete");
    ASSERT_TRUE(ui.tap("input"));
    for (QChar c : QStringLiteral("A calm day"))
        QTest::keyClick(diary.window(), c.toLatin1());
    ASSERT_TRUE(ui.tap("saveButton"));
    EXPECT_EQ(ui.textOf("saveButton"), "SAVED");
    keep(ui.grab(), "comments-saved");
    ASSERT_TRUE(ui.tap("largeYellowButton"));   // Complete
    EXPECT_TRUE(ui.isShown("menu_button"));
    // The std::string makes this a comparison of the text; two plain char pointers would be
    // compared by address.
    EXPECT_EQ(diary.app().screen()->metaObject()->className(), std::string("vaylo::HomeScreen"));

    // A second connection to the same file, so the checks below see what was really stored and not
    // what the screens hold in memory.
    DiaryDatabase db(paths.databaseFile());
    const auto records = db.dayRecordsByDay(1);
    // Only days 1 and 3 have records, as day 2 was never opened. The size is asserted before
    // records[1] is used.
    ASSERT_EQ(records.size(), 2u);
    const DayRecord &day3 = records[1];
    EXPECT_EQ(day3.dateRecorded, 3);
    QStringList expected;
    // The cases are tried in order: 14 sleep, 10 medium, then circle 30 as the one high, and the
    // 23 left are low.
    for (int i = 0; i < 48; ++i)
        expected << (i < 14 ? "sleep" : i < 24 ? "medium" : i == 30 ? "high" : "low");
    EXPECT_EQ(day3.segments, expected.join(','));
    EXPECT_EQ(day3.dayComplete, "yes");
    EXPECT_EQ(day3.symptoms, "5,3,10");
    // The two domains that were not dragged are stored as 0.
    EXPECT_EQ(day3.energyDomains, "30,70,0,0");
    EXPECT_EQ(day3.comments, "A calm day");
}

TEST_F(RecordingUi, ACommentThatCannotBeReadLeavesSaveOffAndSaysSo)
{
    DiarySetup setup;
    setup.start = at(2025, 3, 1, 8, 0);
    seedDiary(setup);
    // Day 1 is painted for 30 half hours only and has symptoms and a long comment, so it is still
    // on the day list and has a comment to protect.
    seedDay(1, 1, segments(30, "rest", "none"), QString("1,2,3"), std::nullopt, longComment());
    clock.set(at(2025, 3, 2, 9, 5));   // day 2

    DiaryApplication diary({paths, &clock, &launcher, &photos});
    ASSERT_TRUE(diary.start());
    UiDriver ui(diary.window());
    ASSERT_TRUE(ui.tap("yellowButton"));   // CONTINUE DIARY
    // The file is damaged only after the start and the day list have used it whole, and before the
    // day is opened. The bytes as they were are kept for putBack.
    const QByteArray original = breakOverflowChains(paths.databaseFile());
    ASSERT_TRUE(ui.tap("mediumYellowButton1"));
    ASSERT_TRUE(ui.tap("next_page"));   // nothing painted: the day stays as stored
    ASSERT_TRUE(ui.tap("next_page"));   // no slider moved
    // The failure is announced over the page and has to be closed first. Closing it also gives
    // meaning to the later check that no new failure appears.
    EXPECT_TRUE(ui.isShown("failureText"));
    ASSERT_TRUE(ui.tap("closeIcon"));
    ASSERT_TRUE(ui.isShown("continueDiaryTitle3"));

    QQuickItem *notice = ui.find("commentNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->property("text").toString(),
              "The comment of this day could not be read, so it cannot be changed now.");
    QAccessibleInterface *said = QAccessible::queryAccessibleInterface(notice);
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->role(), QAccessible::StaticText);
    // The notice must be spoken word for word as it is shown.
    EXPECT_EQ(said->text(QAccessible::Name), notice->property("text").toString());

    QQuickItem *save = ui.find("saveButton");
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->isEnabled());
    QAccessibleInterface *saveA11y = accessible(ui, "saveButton");
    EXPECT_EQ(saveA11y->role(), QAccessible::Button);
    EXPECT_EQ(saveA11y->text(QAccessible::Name), "SAVE");
    EXPECT_EQ(saveA11y->text(QAccessible::Description), "Not available");
    EXPECT_TRUE(accessible(ui, "input")->state().readOnly);
    keep(ui.grab(), "comments-unreadable");

    // Typing, a tap and a screen reader's press all leave the stored comment alone.
    ASSERT_TRUE(ui.tap("input"));
    // The input is read-only, so the keys must have no effect.
    for (QChar c : QStringLiteral("New words"))
        QTest::keyClick(diary.window(), c.toLatin1());
    ui.tapItem(save);
    saveA11y->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ui.settle();
    // After a save that worked the label would be "SAVED", as in the whole-day test. An unchanged
    // "SAVE" shows that neither press got through.
    EXPECT_EQ(ui.textOf("saveButton"), "SAVE");
    EXPECT_FALSE(ui.isShown("failureText"));
    ASSERT_TRUE(ui.tap("largeYellowButton"));   // Complete

    // The kept bytes go back before the database is opened, since the comment cannot be read from
    // the damaged file.
    putBack(paths.databaseFile(), original);
    DiaryDatabase db(paths.databaseFile());
    EXPECT_EQ(db.dayComment(1, 1), longComment());
}

// Dragging a slider counts as one press. The eight are: continue, today, same as, next, two
// sliders, next and complete.
TEST_F(RecordingUi, ADayLikeTheOneBeforeTakesEightPressesWithSameAs)
{
    DiarySetup setup;
    setup.start = at(2025, 3, 3, 8, 0);   // a Monday
    seedDiary(setup);
    QStringList yesterday;
    // Sleep to 08:00, rest to 10:00, low to 17:00, medium to 19:00, then rest: five runs of
    // different lengths, so a copy shifted by even one half hour would show.
    for (int i = 0; i < 48; ++i)
        yesterday << (i < 16 ? "sleep" : i < 20 ? "rest" : i < 34 ? "low" : i < 38 ? "medium" : "rest");
    seedDay(1, 1, yesterday.join(','), QString("3,2,1"));
    clock.set(at(2025, 3, 4, 19, 30));   // day 2

    DiaryApplication diary({paths, &clock, &launcher, &photos});
    ASSERT_TRUE(diary.start());
    UiDriver ui(diary.window());
    int presses = 0;
    // Counts the press before trying it and hands back the result of the tap for the caller to
    // assert.
    const auto press = [&](const char *name) {
        ++presses;
        return ui.tap(name);
    };

    ASSERT_TRUE(press("yellowButton"));          // CONTINUE DIARY
    ASSERT_TRUE(press("mediumYellowButton2"));   // today
    ASSERT_TRUE(ui.isShown("sameAsButton"));
    EXPECT_EQ(ui.textOf("sameAsButton"), "Same as Monday 3 March");
    QAccessibleInterface *sameAs = accessible(ui, "sameAsButton");
    ASSERT_NE(sameAs, nullptr);
    EXPECT_EQ(sameAs->role(), QAccessible::Button);
    EXPECT_EQ(sameAs->text(QAccessible::Name), "Same as Monday 3 March");
    ASSERT_TRUE(press("sameAsButton"));
    keep(ui.grab(), "activity-same-as");
    ASSERT_TRUE(press("next_page"));
    // dragBall does not go through `press`, so each drag is counted by hand.
    ++presses;
    dragBall(ui, "symptomSlider0", "symptomSliderBall", 265);
    ++presses;
    dragBall(ui, "symptomSlider1", "symptomSliderBall", 130);
    ASSERT_TRUE(press("next_page"));
    ASSERT_TRUE(ui.isShown("continueDiaryTitle3"));
    ASSERT_TRUE(press("largeYellowButton"));     // Complete
    EXPECT_LE(presses, 8);
    EXPECT_EQ(diary.app().screen()->metaObject()->className(), std::string("vaylo::HomeScreen"));

    DiaryDatabase db(paths.databaseFile());
    const auto records = db.dayRecordsByDay(1);
    ASSERT_EQ(records.size(), 2u);
    // All 48 half hours are taken over, including those after 19:30, the time on the clock.
    EXPECT_EQ(records[1].segments, yesterday.join(','));
    EXPECT_EQ(records[1].dayComplete, "yes");
    ASSERT_TRUE(records[1].symptoms);
    // Holds as soon as one of the first two symptoms is not 0. The list is in parentheses because
    // the macro would otherwise split it at its comma.
    EXPECT_NE(records[1].symptoms->split(',').mid(0, 2), (QStringList{"0", "0"}));
}

TEST_F(RecordingUi, TheFirstDayOffersNoSameAs)
{
    DiarySetup setup;
    setup.start = at(2025, 3, 3, 8, 0);
    seedDiary(setup);
    // The clock is still on the starting date, so this is day 1 and there is no earlier day to
    // copy from.
    clock.set(at(2025, 3, 3, 19, 30));

    DiaryApplication diary({paths, &clock, &launcher, &photos});
    ASSERT_TRUE(diary.start());
    UiDriver ui(diary.window());
    ASSERT_TRUE(ui.tap("yellowButton"));
    ASSERT_TRUE(ui.tap("mediumYellowButton1"));
    ASSERT_TRUE(ui.isShown("continueDiaryTitle"));
    EXPECT_FALSE(ui.isShown("sameAsButton"));
}
