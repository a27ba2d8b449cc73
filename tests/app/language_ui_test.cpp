// The language row of the settings page through the real window: a choice changes the texts on
// the screen at once, QML's and the controllers' alike, and each choice is a button a screen
// reader can press. With VAYLO_SCREENSHOT_DIR set, the page is saved there in each language.
#include "app/DiaryApplication.h"
#include "app/Translations.h"
#include "tests/support/AppFixture.h"
#include "tests/support/UiDriver.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>

using namespace vaylo;
using namespace vaylo::test;

namespace {

class LanguageRowUi : public AppFixture {
protected:
    void TearDown() override { Translations::instance().use(QString()); }

    static QRectF box(QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

    void shot(UiDriver &ui, const char *name)
    {
        if (!qEnvironmentVariableIsEmpty("VAYLO_SCREENSHOT_DIR"))
            ui.grab().save(qEnvironmentVariable("VAYLO_SCREENSHOT_DIR") + "/language-" + name + ".png");
    }
};

} // namespace

TEST_F(LanguageRowUi, AChoiceChangesTheScreenAtOnceAndEachChoiceIsAPressableButton)
{
    seedDiary({.estimatedBaseline = 60});
    DiaryApplication diary({paths, &clock, &launcher, &photos});
    ASSERT_TRUE(diary.start());
    UiDriver ui(diary.window());
    ui.settle();
    ASSERT_TRUE(ui.tap("menu_button"));
    ASSERT_TRUE(ui.tap("menu_settings"));
    ASSERT_TRUE(ui.isShown("languageRow"));
    EXPECT_EQ(ui.textOf("languageText"), "Language");
    EXPECT_EQ(ui.textOf("menu_button"), "MENU");
    shot(ui, "en");

    const char *names[] = {"Device language", "English", "Deutsch", "Français", "Español"};
    for (int i = 0; i < 5; ++i) {
        QQuickItem *choice = ui.find(QStringLiteral("language%1").arg(i));
        ASSERT_NE(choice, nullptr) << i;
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(choice);
        ASSERT_NE(a, nullptr) << i;
        EXPECT_EQ(a->role(), QAccessible::Button);
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(names[i]));
        EXPECT_EQ(a->state().checked, i == 0) << i;
        // Inside the window, and clear of the slider and the buttons below.
        const QRectF b = box(choice);
        EXPECT_TRUE(QRectF(QPointF(), diary.window()->size()).contains(b)) << i;
        for (const char *other : {"baselineSlider", "saveButton", "backupsButton", "lowLight", "energyDomains"})
            EXPECT_FALSE(b.intersects(box(ui.find(other)))) << i << " meets " << other;
    }

    // The page's buttons stay clear of the menu below them.
    for (const char *button : {"saveButton", "backupsButton"})
        EXPECT_LE(box(ui.find(button)).bottom(), box(ui.find("menuBg")).top()) << button;

    ASSERT_TRUE(ui.tap("language2"));
    ui.settle();
    EXPECT_EQ(Translations::instance().language(), "de");
    EXPECT_EQ(ui.textOf("languageText"), "Sprache");               // a qsTr text of the view
    EXPECT_EQ(ui.textOf("language0"), "Sprache des Geräts");        // a text of the controller
    EXPECT_EQ(ui.textOf("saveButton"), "Speichern");
    EXPECT_EQ(ui.textOf("menu_button"), "MENÜ");
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(ui.find("language2"))->state().checked);
    EXPECT_EQ(diary.app().state.estimatedBaseline, 60);              // the page as it was
    shot(ui, "de");

    // Pressed as a screen reader presses it: English again.
    QAccessibleInterface *english = QAccessible::queryAccessibleInterface(ui.find("language1"));
    ASSERT_NE(english, nullptr);
    english->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ui.settle();
    EXPECT_EQ(ui.textOf("languageText"), "Language");
    EXPECT_EQ(ui.textOf("saveButton"), "Save");
    EXPECT_EQ(ui.textOf("menu_button"), "MENU");
}
