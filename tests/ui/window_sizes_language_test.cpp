// The screens of the window-size checks in German, French and Spanish: every control fits the
// window at every size and no text is cut, with each language's longer words (German's above all).
#include "app/DiaryApplication.h"
#include "app/Translations.h"
#include "app/WindowClass.h"
#include "storage/SettingsStore.h"
#include "storage/StoredSetup.h"
#include "tests/support/AppFixture.h"
#include "tests/support/UiDriver.h"
#include "tests/support/WindowSizes.h"

#include <QQuickWindow>

#include <functional>

using namespace vaylo;
using namespace vaylo::test;

namespace {

struct LanguageScreen {
    const char *name;
    // Seeding has to happen before the application is made, while `reach` runs after its start, so
    // the choice is a flag here and not a step of `reach`.
    bool seeded;                                  // a diary eleven days in; else a first start
    std::function<void(VayloDiary &, UiDriver &)> reach;
    const char *shown;
};

// An unseeded start opens on the disclaimer, so the rows that go past it tap `next_page` before
// anything else.
const LanguageScreen kScreens[] = {
    {"first-start-disclaimer", false, [](VayloDiary &, UiDriver &) {}, "introDisclaimer"},
    {"home-first-start", false, [](VayloDiary &, UiDriver &ui) { ui.tap("next_page"); }, "introText"},
    {"wizard-page1", false, [](VayloDiary &a, UiDriver &ui) { ui.tap("next_page"); a.firstNewDiary(); }, "symptom1"},
    {"home", true, [](VayloDiary &, UiDriver &) {}, "actualCircle"},
    {"menu-open", true, [](VayloDiary &, UiDriver &ui) { ui.tap("menu_button"); }, "menu_settings"},
    {"settings", true, [](VayloDiary &a, UiDriver &) { a.settingsPage(); }, "languageRow"},
    {"backups", true, [](VayloDiary &a, UiDriver &ui) { a.settingsPage(); ui.tap("backupsButton"); }, "backUpNow"},
    {"new-diary", true, [](VayloDiary &a, UiDriver &) { a.newDiaryPage(); }, "newDiaryButton"},
};

class ScreensInEachLanguage : public AppFixture, public ::testing::WithParamInterface<LanguageScreen> {
protected:
    // The window class and the translations are single instances shared by the whole process.
    // Resetting them here also covers a test that a failed ASSERT ends early.
    void TearDown() override
    {
        WindowClass::instance().setSize({1024, 768});
        Translations::instance().use(QString());
    }
};

} // namespace

TEST_P(ScreensInEachLanguage, EveryControlFitsTheWindowAtEverySize)
{
    const LanguageScreen &c = GetParam();
    for (const char *language : {"de", "fr", "es"}) {
        SCOPED_TRACE(language);
        stop();
        // A folder for each language: in a shared one, "fr" would find the diary and settings left
        // by "de", and a first start would no longer be one.
        paths.storageDir = folder.file(QString::fromLatin1(language));
        QDir().mkpath(paths.storageDir);
        if (c.seeded) {
            seedDiary(DiarySetup{});
            for (int day = 1; day <= 11; ++day)
                seedDay(1, day, segments(16, "sleep", "low"), "5,1,0");
            clock.set(at(2024, 3, 16, 10, 0));
        }
        {
            // The language chosen on the settings page, as the next start finds it.
            SettingsStore store(paths.settingsFile());
            // Written and flushed before the application is made on the same paths, since the
            // language is expected to be in use right after the start.
            storedSetup::writeLanguage(store, QString::fromLatin1(language));
            store.flush();
        }
        DiaryApplication diary({paths, &clock, &launcher, &photos});
        ASSERT_TRUE(diary.start());
        // Without this check, a language that was not taken up would let the sizes pass on another
        // language's words.
        ASSERT_EQ(Translations::instance().language(), QLatin1String(language));
        UiDriver ui(diary.window());
        ui.settle();
        c.reach(diary.app(), ui);
        ui.settle();
        ASSERT_TRUE(ui.isShown(c.shown)) << c.name;
        checkScreenAtEverySize(*diary.window(), QStringLiteral("%1-%2").arg(QLatin1String(c.name), QLatin1String(language)));
        // TearDown runs only after all three languages, so the size is put back here for the next
        // turn of the loop.
        WindowClass::instance().setSize({1024, 768});
    }
}

// Test names may not hold a hyphen: "menu-open" becomes "menu_open".
INSTANTIATE_TEST_SUITE_P(Screens, ScreensInEachLanguage, ::testing::ValuesIn(kScreens), [](const auto &info) {
    std::string n = info.param.name;
    std::replace(n.begin(), n.end(), '-', '_');
    return n;
});
