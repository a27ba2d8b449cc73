// The language row of the settings page through the real window: a choice changes the texts on
// the screen at once, QML's and the controllers' alike, and each choice is a button a screen
// reader can press. With VAYLO_SCREENSHOT_DIR set, the page is saved there in each language.
// A day's pages and the reports read back in German, and in English as they were.
#include "app/DiaryApplication.h"
#include "app/Translations.h"
#include "app/WindowClass.h"
#include "tests/support/AppFixture.h"
#include "storage/SettingsStore.h"
#include "storage/StoredSetup.h"
#include "tests/support/UiDriver.h"
#include "tests/support/WindowSizes.h"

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

namespace {

// What a day's pages and the reports show in one language: the pages' titles and guidance, a
// level, the save button, report buttons, the comments report's empty text, a phone's report title.
struct DayAndReportTexts {
    const char *language;
    const char *dayTitle;           // the title of each of the day's pages: the time and the day
    const char *activityGuidance;
    const char *medium;
    const char *moreSymptoms;
    const char *energyGuidance;
    const char *commentsGuidance;
    const char *save;
    const char *commentsButton;
    const char *clinicReport;
    const char *noComments;
    const char *diaryStarted;       // the reports' title on a phone
};

const DayAndReportTexts kDayAndReportTexts[] = {
    {"en", "9:05 Monday 3 March",
     "Choose a level below, then tap a half-hour, or sweep your finger across several. In each hour, the upper circle is its first half.",
     "Medium", "More symptoms on the next page",
     "How was your energy used on this day? Move each slider; together they can make up to 100%.",
     "Anything else about this day? Write it in the box and press SAVE.", "SAVE", "Comments", "Clinic report",
     "You have not written a comment on any day yet. Comments you write when you record a day appear here by date.",
     "Diary started 1 March 2025"},
    {"de", "9:05 Montag, 3. März",
     "Wähle unten eine Stufe und tippe dann auf eine halbe Stunde oder streiche mit dem Finger über mehrere. "
     "In jeder Stunde ist der obere Kreis ihre erste Hälfte.",
     "Mittel", "Weitere Symptome auf der nächsten Seite",
     "Wofür hast du an diesem Tag deine Energie gebraucht? Bewege jeden Regler; zusammen können sie bis zu 100 % ergeben.",
     "Noch etwas zu diesem Tag? Schreib es in das Feld und tippe auf „SPEICHERN“.", "SPEICHERN", "Notizen",
     "Bericht für die Praxis",
     "Du hast noch zu keinem Tag eine Notiz geschrieben. Notizen, die du beim Erfassen eines Tages schreibst, erscheinen hier nach Datum.",
     "Tagebuch begonnen am 1. März 2025"},
};

class DayAndReportsInALanguage : public LanguageRowUi, public ::testing::WithParamInterface<DayAndReportTexts> {
protected:
    void TearDown() override
    {
        WindowClass::instance().setSize({1024, 768});
        LanguageRowUi::TearDown();
    }
};

QString accessibleName(QQuickItem *item)
{
    QAccessibleInterface *a = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return a ? a->text(QAccessible::Name) : QString();
}

} // namespace

TEST_P(DayAndReportsInALanguage, TheDaysPagesAndTheReportsReadInTheLanguage)
{
    const DayAndReportTexts &t = GetParam();
    const auto text = [](const char *utf8) { return QString::fromUtf8(utf8); };
    seedDiary({.start = at(2025, 3, 1, 8, 0), .symptoms = {"Exhaustion", "PENE", "Joint Pain", "Headache", "Brain fog",
                                                            "Nausea", "Dizziness", "Sore throat", "Tinnitus"},
               .energyDomains = true});
    seedDay(1, 1, segments(20, "sleep", "low"));   // no comment on any day
    clock.set(at(2025, 3, 3, 9, 5));
    {
        SettingsStore store(paths.settingsFile());
        storedSetup::writeLanguage(store, QString::fromLatin1(t.language));
        store.flush();
    }
    DiaryApplication diary({paths, &clock, &launcher, &photos});
    ASSERT_TRUE(diary.start());
    ASSERT_EQ(Translations::instance().language(), QLatin1String(t.language));
    UiDriver ui(diary.window());
    ui.settle();

    // The reports: a report button, the clinic report's, the comments report's empty text.
    ASSERT_TRUE(ui.tap("menu_button"));
    ASSERT_TRUE(ui.tap("menu_reports"));
    EXPECT_EQ(ui.find("commentsButton")->property("text").toString(), text(t.commentsButton));
    EXPECT_EQ(accessibleName(ui.find("commentsButton")), text(t.commentsButton));
    EXPECT_EQ(accessibleName(ui.find("clinicReportButton")), text(t.clinicReport));
    ASSERT_TRUE(ui.tap("commentsButton"));
    ASSERT_TRUE(ui.isShown("noCommentsText"));
    EXPECT_EQ(ui.textOf("noCommentsText"), text(t.noComments));
    // On a phone, the title block says when the diary started.
    resizeWindow(*diary.window(), QSize(360, 720));
    EXPECT_EQ(ui.textOf("titleDate"), text(t.diaryStarted));
    EXPECT_EQ(accessibleName(ui.find("titleDate")), text(t.diaryStarted));
    resizeWindow(*diary.window(), QSize(1024, 768));

    // A day's pages, each under its title.
    ASSERT_TRUE(ui.tap("menu_button"));
    ASSERT_TRUE(ui.tap("menu_home"));
    ASSERT_TRUE(ui.tap("yellowButton"));
    ASSERT_TRUE(ui.tap("mediumYellowButton3"));
    QQuickItem *activity = ui.find("continueDiaryTitle");
    ASSERT_NE(activity, nullptr);
    EXPECT_EQ(activity->property("titleDate").toString(), text(t.dayTitle));
    EXPECT_EQ(activity->property("guidance").toString(), text(t.activityGuidance));
    EXPECT_EQ(accessibleName(ui.find("activityButtonMedium")), text(t.medium));

    ASSERT_TRUE(ui.tap("next_page"));
    QQuickItem *symptoms = ui.find("continueDiaryTitle2");
    ASSERT_NE(symptoms, nullptr);
    EXPECT_EQ(symptoms->property("titleDate").toString(), text(t.dayTitle));
    EXPECT_EQ(ui.textOf("moreSymptoms"), text(t.moreSymptoms));
    ASSERT_TRUE(ui.tap("next_page"));
    ASSERT_TRUE(ui.tap("next_page"));

    QQuickItem *energy = ui.find("continueDiaryEnergyDomains");
    ASSERT_NE(energy, nullptr);
    EXPECT_EQ(energy->property("titleDate").toString(), text(t.dayTitle));
    EXPECT_EQ(energy->property("guidance").toString(), text(t.energyGuidance));
    ASSERT_TRUE(ui.tap("next_page"));

    QQuickItem *comments = ui.find("continueDiaryTitle3");
    ASSERT_NE(comments, nullptr);
    EXPECT_EQ(comments->property("titleDate").toString(), text(t.dayTitle));
    EXPECT_EQ(comments->property("guidance").toString(), text(t.commentsGuidance));
    EXPECT_EQ(accessibleName(ui.find("saveButton")), text(t.save));
}

INSTANTIATE_TEST_SUITE_P(Languages, DayAndReportsInALanguage, ::testing::ValuesIn(kDayAndReportTexts),
                         [](const auto &info) { return std::string(info.param.language); });
