// One journey through the real QML: a new user sets up a diary on both wizard pages (meeting
// each kind of error pop-up on the way) and then changes the baseline on the settings page.
// With VAYLO_SCREENSHOT_DIR set, every step's screen is saved there as setup-*.png.
#include "app/DiaryApplication.h"
#include "storage/DiaryDatabase.h"
#include "storage/SettingsStore.h"
#include "tests/storage/DiaryFiles.h"
#include "tests/support/TestSupport.h"
#include "tests/support/UiDriver.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace vaylo;
using namespace vaylo::test;

namespace {

class Journey {
public:
    explicit Journey(QQuickWindow *w) : ui(w) {}

    void shot(const char *name)
    {
        // The picture is taken even when it is not saved, so each step goes through the same
        // rendering with or without the variable.
        const QImage image = ui.grab();
        if (!qEnvironmentVariableIsEmpty("VAYLO_SCREENSHOT_DIR"))
            image.save(qEnvironmentVariable("VAYLO_SCREENSHOT_DIR") + "/setup-" + name + ".png");
    }

    // How far the knob stands from the track's start, in design units.
    double knobOffset(const QString &slider, const QString &ball)
    {
        QQuickItem *control = ui.find(slider);
        QQuickItem *knob = ui.find(ball);
        // Maps the centre of the knob into the slider's own coordinates. This removes the scale of
        // the window, so the result is in design units at whatever size.
        return control->mapFromItem(knob, QPointF(knob->width() / 2, knob->height() / 2)).x();
    }

    // Drags the knob by `units` design units to the right (negative: left), wandering up and down.
    void dragKnob(const QString &ball, double units)
    {
        QQuickItem *knob = ui.find(ball);
        ASSERT_NE(knob, nullptr);
        const QPointF from = ui.centreOf(knob);
        // The scene distance covered by one unit of the knob gives the scale. In a window at half
        // size it would be 0.5, and a drag of 1400 units would cover 700 pixels.
        const double scale = knob->mapToScene(QPointF(1, 0)).x() - knob->mapToScene(QPointF(0, 0)).x();
        ui.drag(from, from + QPointF(units * scale, 120 * scale));
    }

    // A press on the white cover beside the pop-up's frame, near its top left corner (a window
    // larger than the design shows margin around the cover).
    void tapCover()
    {
        ui.settle();
        QQuickItem *cover = ui.find("whiteBackgroundCover");
        ASSERT_NE(cover, nullptr);
        QTest::mouseClick(ui.window(), Qt::LeftButton, Qt::NoModifier, cover->mapToScene(QPointF(40, 40)).toPoint());
        ui.settle();
    }

    QAccessibleInterface *accessible(const QString &name)
    {
        QQuickItem *item = ui.find(name);
        return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }

    // The error pop-ups share their title and close icon, so only the text element tells which one
    // is open.
    void expectPopup(const QString &textElement)
    {
        EXPECT_TRUE(ui.isShown(textElement)) << textElement.toStdString();
        EXPECT_TRUE(ui.isShown("errorTitle"));
        EXPECT_TRUE(ui.isShown("closeIcon"));
    }

    UiDriver ui;
};

} // namespace

TEST(SetupJourney, ANewUserSetsUpADiaryAndChangesItsSettingsThroughTheRealScreens)
{
    TempFolder folder;
    Paths paths;
    paths.storageDir = folder.path();
    SettableClock clock(at(2024, 3, 5, 14, 30, 15, 123));
    RecordingLauncher launcher;
    RecordingPhotoLibrary photos;
    DiaryApplication diary({paths, &clock, &launcher, &photos});
    ASSERT_TRUE(diary.start());
    QQuickWindow *w = diary.window();
    ASSERT_NE(w, nullptr);
    // Full design size: one design unit is one pixel of the screenshots.
    w->resize(2048, 1536);
    w->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    Journey j(w);
    UiDriver &ui = j.ui;

    ASSERT_TRUE(ui.tap("next_page"));      // the disclaimer
    ASSERT_TRUE(ui.tap("yellowButton"));   // "CREATE NEW DIARY"

    // --- page 1
    ASSERT_TRUE(ui.isShown("introText2"));
    EXPECT_FALSE(ui.isShown("cancel"));   // a first diary has nothing to go back to
    ASSERT_TRUE(ui.isShown("symptom1"));
    EXPECT_FALSE(ui.isShown("menu_button"));
    j.shot("page1");
    ASSERT_TRUE(ui.tap("nextPage"));
    j.expectPopup("errorText01");
    j.shot("error01");
    ASSERT_TRUE(ui.tap("closeIcon"));
    ASSERT_FALSE(ui.isShown("errorText01"));

    ASSERT_TRUE(ui.tap("duration3"));
    ASSERT_TRUE(ui.tap("nextPage"));
    j.expectPopup("errorText02");
    j.shot("error02");
    j.tapCover();
    ASSERT_FALSE(ui.isShown("errorText02"));

    ASSERT_TRUE(ui.tap("symptom5"));
    ASSERT_TRUE(ui.tap("symptom3"));
    ASSERT_TRUE(ui.tap("symptom1"));   // fixed: stays chosen
    EXPECT_EQ(ui.find("symptom1")->state(), "selected");
    EXPECT_EQ(ui.find("symptom5")->state(), "selected");
    EXPECT_EQ(ui.find("symptom4")->state(), "deselected");
    EXPECT_EQ(ui.find("duration3")->state(), "selected");
    EXPECT_EQ(ui.find("duration2")->state(), "deselected");

    // Assistive technology finds the choices by their labels and hears what is chosen.
    if (QAccessibleInterface *a = j.accessible("duration3")) {
        EXPECT_EQ(a->role(), QAccessible::Button);
        EXPECT_EQ(a->text(QAccessible::Name), "3");
        EXPECT_TRUE(a->state().checkable);
        EXPECT_TRUE(a->state().checked);
    } else {
        ADD_FAILURE() << "duration3 is not accessible";
    }
    if (QAccessibleInterface *a = j.accessible("symptom5")) {
        EXPECT_EQ(a->role(), QAccessible::CheckBox);
        EXPECT_EQ(a->text(QAccessible::Name), "Joint Pain");
        EXPECT_TRUE(a->state().checked);
    } else {
        ADD_FAILURE() << "symptom5 is not accessible";
    }
    EXPECT_EQ(ui.textOf("addMore"), "Own Symptoms");

    ASSERT_TRUE(ui.tap("addMore"));
    EXPECT_FALSE(ui.isShown("symptom3"));
    ASSERT_TRUE(ui.isShown("symptom9"));
    EXPECT_EQ(ui.textOf("addMore"), "Listed Symptoms");
    EXPECT_EQ(ui.textOf("addMoreText"), "Enter Your Own Symptom");
    ASSERT_TRUE(ui.tap("symptom9"));
    EXPECT_EQ(ui.textOf("addMoreText"), "");
    for (char c : std::string("Pain, left knee"))
        QTest::keyClick(w, c);
    ui.settle();
    EXPECT_EQ(ui.textOf("addMoreText"), "Pain left knee");
    if (QAccessibleInterface *a = j.accessible("addMoreText")) {
        EXPECT_EQ(a->role(), QAccessible::EditableText);
        EXPECT_EQ(a->text(QAccessible::Name), "Own symptom 1");
    } else {
        ADD_FAILURE() << "the own-symptom field is not accessible";
    }
    // The second field gets the focus and is left empty: its placeholder comes back.
    QQuickItem *second = ui.find("symptom10");
    ASSERT_TRUE(ui.tapItem(second));
    ASSERT_TRUE(ui.tapItem(ui.find("symptom11")));
    EXPECT_EQ(second->findChild<QQuickItem *>("addMoreText")->property("text").toString(), "Enter Your Own Symptom");
    EXPECT_EQ(second->state(), "deselected");
    EXPECT_EQ(ui.find("symptom9")->state(), "selected");
    j.shot("own-symptoms");
    ASSERT_TRUE(ui.tap("addMore"));
    ASSERT_TRUE(ui.isShown("symptom3"));

    ASSERT_TRUE(ui.tap("nextPage"));

    // --- page 2
    ASSERT_TRUE(ui.isShown("finalTitle"));
    EXPECT_FALSE(ui.isShown("symptom3"));
    EXPECT_TRUE(ui.isShown("logo"));
    EXPECT_EQ(ui.textOf("baseline"), "--");
    j.shot("page2");
    ASSERT_TRUE(ui.tap("done"));
    j.expectPopup("errorText03");
    j.shot("error03");
    ASSERT_TRUE(ui.tap("closeIcon"));

    ASSERT_TRUE(ui.tap("energyDomains"));
    EXPECT_EQ(ui.find("energyDomains")->state(), "selected");
    ASSERT_TRUE(ui.tap("hour7"));
    ASSERT_TRUE(ui.tap("hour8"));
    EXPECT_EQ(ui.find("hour8")->state(), "selected");
    EXPECT_EQ(ui.find("hour7")->state(), "deselected");
    ASSERT_TRUE(ui.tap("done"));
    j.expectPopup("errorText04");
    j.shot("error04");
    ASSERT_TRUE(ui.tap("closeIcon"));

    // The knob goes no further than the track's end, and snaps where it is let go.
    EXPECT_NEAR(j.knobOffset("baselineSlider", "ball"), 0, 0.5);
    j.dragKnob("ball", 1400);
    EXPECT_EQ(ui.textOf("baseline"), "100%");
    EXPECT_NEAR(j.knobOffset("baselineSlider", "ball"), 1000, 0.5);
    j.dragKnob("ball", -350);   // let go at 650
    EXPECT_EQ(ui.textOf("baseline"), "70%");
    EXPECT_NEAR(j.knobOffset("baselineSlider", "ball"), 700, 0.5);
    j.dragKnob("ball", -1000);
    EXPECT_EQ(ui.textOf("baseline"), "0%");
    EXPECT_NEAR(j.knobOffset("baselineSlider", "ball"), 0, 0.5);
    j.dragKnob("ball", 650);
    EXPECT_EQ(ui.textOf("baseline"), "70%");
    j.shot("page2-chosen");

    ASSERT_TRUE(ui.tap("done"));

    // --- the home screen, continue state
    EXPECT_EQ(ui.textOf("yellowButton"), "CONTINUE DIARY");
    EXPECT_EQ(ui.textOf("percentText"), "70%");
    EXPECT_TRUE(ui.isShown("menu_button"));
    {
        DiaryDatabase db(paths.databaseFile());
        EXPECT_EQ(db.startDateRows().size(), 1u);
        EXPECT_EQ(db.startDateRows().front().optionValue, "5/2/2024");
        EXPECT_EQ(db.savedSymptoms(1), "Exhaustion,PENE,Muscle Weakness,Joint Pain,Pain left knee");
        EXPECT_EQ(db.estimatedBaselineSetting(1), "70");
        const SettingsStore store(paths.settingsFile());
        EXPECT_EQ(store.dateTimeValue("start_date"), at(2024, 3, 5, 14, 30, 15, 123));
        EXPECT_EQ(store.intValue("currentDiaryDuration"), 3);
        EXPECT_EQ(store.boolValue("saveEnergyDomain"), true);
        EXPECT_EQ(store.intValue("sleepPerNight"), 8);
        EXPECT_EQ(store.intValue("estimatedBaseline"), 70);
        EXPECT_EQ(store.stringListValue("additionalSymptoms"), QStringList{"Pain left knee"});
    }

    // --- the settings page
    ASSERT_TRUE(ui.tap("menu_button"));
    ASSERT_TRUE(ui.tap("menu_settings"));
    ASSERT_TRUE(ui.isShown("settingsText"));
    EXPECT_EQ(ui.textOf("basepercent"), "70%");
    EXPECT_NEAR(j.knobOffset("baselineSlider", "baseball"), 700, 0.5);
    EXPECT_EQ(ui.find("energyDomains")->state(), "selected");
    EXPECT_EQ(ui.textOf("saveButton"), "Save");
    j.shot("settings");
    ASSERT_TRUE(ui.tap("menu_button"));
    ASSERT_TRUE(ui.tap("menu_settings"));   // its own item does nothing
    EXPECT_TRUE(ui.isShown("settingsText"));
    ASSERT_TRUE(ui.tap("menu_button"));     // closes the menu again

    j.dragKnob("baseball", -380);           // let go at 320
    EXPECT_EQ(ui.textOf("basepercent"), "30%");
    EXPECT_NEAR(j.knobOffset("baselineSlider", "baseball"), 300, 0.5);

    // The slider as assistive technology sees and moves it: by value and by steps.
    if (QAccessibleInterface *a = j.accessible("baselineSlider")) {
        EXPECT_EQ(a->role(), QAccessible::Slider);
        EXPECT_EQ(a->text(QAccessible::Name), "estimated baseline");
        ASSERT_NE(a->valueInterface(), nullptr);
        EXPECT_EQ(a->valueInterface()->currentValue().toInt(), 30);
        a->valueInterface()->setCurrentValue(50);
        ui.settle();
        EXPECT_EQ(ui.textOf("basepercent"), "50%");
        ASSERT_NE(a->actionInterface(), nullptr);
        a->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
        ui.settle();
        EXPECT_EQ(ui.textOf("basepercent"), "60%");
        EXPECT_EQ(a->valueInterface()->currentValue().toInt(), 60);
        a->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
        a->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
        ui.settle();
        EXPECT_EQ(ui.textOf("basepercent"), "40%");
        EXPECT_EQ(a->valueInterface()->currentValue().toInt(), 40);
    } else {
        ADD_FAILURE() << "the slider is not accessible";
    }
    j.dragKnob("baseball", -100);           // from 400 to 300 again
    EXPECT_EQ(ui.textOf("basepercent"), "30%");

    ASSERT_TRUE(ui.tap("saveButton"));
    EXPECT_EQ(ui.textOf("saveButton"), "Saved");
    j.shot("settings-saved");
    EXPECT_EQ(DiaryDatabase(paths.databaseFile()).estimatedBaselineSetting(1), "30");
    EXPECT_EQ(SettingsStore(paths.settingsFile()).intValue("estimatedBaseline"), 30);

    ASSERT_TRUE(ui.tap("menu_button"));
    ASSERT_TRUE(ui.tap("menu_home"));
    EXPECT_EQ(ui.textOf("percentText"), "30%");

    // --- New Diary, and back: the wizard's Cancel, pressed as a screen reader presses it
    const QByteArray storeBefore = bytesOf(paths.settingsFile());
    ASSERT_TRUE(ui.tap("menu_button"));
    ASSERT_TRUE(ui.tap("menu_new_diary"));
    ASSERT_TRUE(ui.tap("newDiaryButton"));
    ASSERT_TRUE(ui.isShown("introText2"));
    ASSERT_TRUE(ui.tap("duration2"));
    ASSERT_TRUE(ui.isShown("cancel"));
    EXPECT_EQ(ui.textOf("cancel"), "Cancel");
    j.shot("new-diary-page1");
    QAccessibleInterface *cancel = j.accessible("cancel");
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->role(), QAccessible::Button);
    EXPECT_EQ(cancel->text(QAccessible::Name), "Cancel");
    ASSERT_NE(cancel->actionInterface(), nullptr);
    cancel->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ui.settle();
    EXPECT_EQ(ui.textOf("yellowButton"), "CONTINUE DIARY");
    EXPECT_EQ(ui.textOf("percentText"), "30%");
    EXPECT_TRUE(ui.isShown("menu_button"));
    EXPECT_EQ(bytesOf(paths.settingsFile()), storeBefore);
    EXPECT_EQ(DiaryDatabase(paths.databaseFile()).startDateRows().size(), 1u);
}
