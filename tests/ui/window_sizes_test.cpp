// The home screen, the pop-ups, the bottom menu, the start-up problem screen, the set-up wizard,
// the settings, backups and recovery pages, the archive and New Diary, each at every window size
// in both themes (see tests/support/WindowSizes.h for what is checked).
#include "app/DiaryApplication.h"
#include "app/PopupLayer.h"
#include "app/Reminders.h"
#include "app/WindowClass.h"
#include "screens/setup/SetupWizard.h"
#include "tests/reminder/ReminderDoubles.h"
#include "tests/support/AppFixture.h"
#include "tests/support/UiDriver.h"
#include "tests/support/WindowSizes.h"

#include <QAccessible>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string_view>

using namespace vaylo;
using namespace vaylo::test;

namespace {

class WindowSizesUi : public AppFixture {
protected:
    std::unique_ptr<DiaryApplication> diary;
    std::unique_ptr<UiDriver> ui;

    void launch()
    {
        diary = std::make_unique<DiaryApplication>(DiaryApplication::Options{paths, &clock, &launcher, &photos});
        ASSERT_TRUE(diary->start());
        ui = std::make_unique<UiDriver>(diary->window());
        ui->settle();
    }
    void TearDown() override
    {
        ui.reset();
        diary.reset();
        flushDeletes();
        WindowClass::instance().setSize({1024, 768});
    }
    VayloDiary &vd() { return diary->app(); }
    QQuickWindow &window() { return *diary->window(); }

    // A diary eleven days in: both badges on the home screen.
    void seedElevenDays()
    {
        DiarySetup d;
        seedDiary(d);
        for (int day = 1; day <= 11; ++day)
            seedDay(1, day, segments(16, "sleep", "low"), "5,1,0");
        clock.set(at(2024, 3, 16, 10, 0));
    }
};

class Screens;

// How a screen is reached, from a fresh start of the app.
struct ScreenCase {
    const char *name;
    std::function<void(Screens &)> reach;
    const char *shown;   // an element the screen shows once reached
};

void PrintTo(const ScreenCase &c, std::ostream *os) { *os << c.name; }

class Screens : public WindowSizesUi, public ::testing::WithParamInterface<ScreenCase> {
public:
    void reachIt()
    {
        GetParam().reach(*this);
        if (!diary)
            launch();
        ui->settle();
    }
    // For the table's functions.
    using WindowSizesUi::launch;
    using WindowSizesUi::seedElevenDays;
    using WindowSizesUi::vd;
    UiDriver &driver() { return *ui; }
    void removeSettings() { QFile::remove(paths.settingsFile()); }
    void damageDatabase()
    {
        ensureDatabase();
        QFile f(paths.databaseFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(8192, '\x5a'));
    }
    void seedOne() { seedDiary(DiarySetup{}); }
    // The evening reminder with stand-ins for the notifications and the timer: `timer` when a
    // timer can bring it while the diary is closed (else the page says it cannot), its switch `on`.
    void giveReminders(bool timer, bool on)
    {
        units.there = timer;
        reminders = std::make_unique<Reminders>(vd(), Reminders::Services{clock, notifier, units,
                                                                          QStringLiteral("test.vaylodiary.Sizes"),
                                                                          QStringLiteral("/usr/bin/vaylodiary")});
        vd().setReminders(reminders.get());
        if (on)
            ASSERT_TRUE(reminders->setOn(true));
    }
    void TearDown() override
    {
        if (diary)
            vd().setReminders(nullptr);
        reminders.reset();
        WindowSizesUi::TearDown();
    }
    void seedArchived()
    {
        DiarySetup first;
        first.diaryNumber = 1;
        seedDiary(first);
        for (int day = 1; day <= 14; ++day)
            seedDay(1, day, segments(16, "sleep", "rest"), "4,2,1");
        DiarySetup second;
        second.diaryNumber = 2;
        second.start = at(2024, 4, 1, 9, 0);
        seedDiary(second);
        clock.set(at(2024, 4, 3, 10, 0));
    }

private:
    RecordingNotifier notifier;
    RecordingUnits units;
    std::unique_ptr<Reminders> reminders;
};

const ScreenCase kScreens[] = {
    {"first-start-disclaimer", [](Screens &s) { s.launch(); }, "introDisclaimer"},
    {"home-first-start", [](Screens &s) { s.launch(); s.driver().tap("next_page"); }, "introText"},
    {"home", [](Screens &s) { s.seedElevenDays(); s.launch(); }, "actualCircle"},
    {"menu-open", [](Screens &s) { s.seedElevenDays(); s.launch(); s.driver().tap("menu_button"); }, "menu_settings"},
    {"startup-problem", [](Screens &s) { s.damageDatabase(); s.launch(); }, "problemTitle"},
    {"wizard-page1", [](Screens &s) { s.launch(); s.driver().tap("next_page"); s.vd().firstNewDiary(); }, "symptom1"},
    {"wizard-own-symptoms", [](Screens &s) {
         s.launch(); s.driver().tap("next_page"); s.vd().firstNewDiary();
         s.driver().tap("addMore"); }, "symptom9"},
    {"wizard-page2", [](Screens &s) {
         s.launch(); s.driver().tap("next_page"); s.vd().firstNewDiary();
         auto *w = dynamic_cast<SetupWizard *>(s.vd().screen());
         w->durationPressed(3); w->symptomPressed(3); w->nextPagePressed(); }, "energyDomains"},
    {"settings", [](Screens &s) { s.seedOne(); s.launch(); s.vd().settingsPage(); }, "lowLight"},
    // With the evening reminder's row: a timer there or not (the line that says so), its switch off or on.
    {"settings-reminder", [](Screens &s) {
         s.seedOne(); s.launch(); s.giveReminders(true, false); s.vd().settingsPage(); }, "reminderSwitch"},
    {"settings-reminder-on", [](Screens &s) {
         s.seedOne(); s.launch(); s.giveReminders(true, true); s.vd().settingsPage(); }, "reminderSwitch"},
    {"settings-reminder-while-open", [](Screens &s) {
         s.seedOne(); s.launch(); s.giveReminders(false, false); s.vd().settingsPage(); }, "reminderNote"},
    {"settings-reminder-while-open-on", [](Screens &s) {
         s.seedOne(); s.launch(); s.giveReminders(false, true); s.vd().settingsPage(); }, "reminderNote"},
    {"backups", [](Screens &s) { s.seedElevenDays(); s.launch(); s.vd().backups().backUpNow(); s.vd().settingsPage(); s.driver().tap("backupsButton"); }, "backUpNow"},
    {"recovery", [](Screens &s) {
         s.seedElevenDays(); s.removeSettings(); s.launch(); s.driver().tap("closeIcon"); }, "recoveryText"},
    {"archive", [](Screens &s) { s.seedArchived(); s.launch(); s.vd().archive(); }, "archiveList"},
    {"new-diary", [](Screens &s) { s.seedOne(); s.launch(); s.vd().newDiaryPage(); }, "newDiaryButton"},
};

} // namespace

TEST_P(Screens, EveryControlFitsTheWindowAtEverySize)
{
    reachIt();
    ASSERT_TRUE(ui->isShown(GetParam().shown)) << GetParam().name;
    checkScreenAtEverySize(window(), GetParam().name);
    // The phone turned: a short window, laid out for its height too.
    const WindowSize turned{720, 360, "a phone turned"};
    resizeWindow(window(), QSize(turned.width, turned.height));
    EXPECT_GT(checkScreenAtSize(window(), GetParam().name, turned, false), 0);
    resizeWindow(window(), QSize(1024, 768));
    // Back at the window's first size, the screen is still the one reached.
    EXPECT_TRUE(ui->isShown(GetParam().shown)) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Screens, Screens, ::testing::ValuesIn(kScreens),
                         [](const auto &info) {
                             std::string n = info.param.name;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

namespace {

// The screens with a slider of their own, each slider named for its label as the names table
// has it, in the design and in the narrow layouts alike.
class SliderNames : public Screens {};

std::function<void(Screens &)> reachOf(std::string_view name)
{
    for (const ScreenCase &c : kScreens) {
        if (c.name == name)
            return c.reach;
    }
    return {};
}

const ScreenCase kSliderScreens[] = {
    {"wizard-page2", reachOf("wizard-page2"), "baselineSlider"},
    {"settings", reachOf("settings"), "baselineSlider"},
    {"settings-reminder", reachOf("settings-reminder"), "baselineSlider"},
};

} // namespace

TEST_P(SliderNames, ASliderIsNamedForItsLabelInEveryLayout)
{
    reachIt();
    for (const QSize size : {QSize(1280, 800), QSize(360, 720), QSize(800, 1280)}) {
        resizeWindow(window(), size);
        QAccessibleInterface *a = accessible(ui->find(GetParam().shown));
        ASSERT_NE(a, nullptr) << size.width() << "x" << size.height();
        EXPECT_EQ(a->role(), QAccessible::Slider);
        EXPECT_EQ(a->text(QAccessible::Name).toStdString(), "Estimated Baseline") << size.width() << "x" << size.height();
        ASSERT_NE(a->valueInterface(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Sliders, SliderNames, ::testing::ValuesIn(kSliderScreens),
                         [](const auto &info) {
                             std::string n = info.param.name;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

namespace {

// Every node of the window's accessibility tree, as a screen reader walks it.
void walkTree(QAccessibleInterface *node, std::vector<QAccessibleInterface *> &out)
{
    if (!node || out.size() > 5000)
        return;
    out.push_back(node);
    for (int i = 0; i < node->childCount(); ++i)
        walkTree(node->child(i), out);
}

bool isButtonOrSlider(QAccessible::Role role)
{
    return role == QAccessible::Button || role == QAccessible::CheckBox || role == QAccessible::Slider
        || role == QAccessible::EditableText;
}

// The controls a screen reader is told of as shown, as "objectName=name", in order: those of the
// pop-up layer, or those outside it. Each shown one is told of with a name; with `everyNamed`, each
// one in the tree at all (a hidden pop-up button is left out of it).
std::vector<std::string> offeredControls(QQuickWindow &window, UiDriver &ui, bool inPopup, bool everyNamed = false)
{
    std::vector<QAccessibleInterface *> nodes;
    walkTree(QAccessible::queryAccessibleInterface(&window), nodes);
    QQuickItem *layer = ui.find("popupLayer");
    std::vector<std::string> out;
    for (QAccessibleInterface *n : nodes) {
        if (!isButtonOrSlider(n->role()))
            continue;
        auto *item = qobject_cast<QQuickItem *>(n->object());
        const std::string told = (item ? item->objectName() : QString()).toStdString() + "=" + n->text(QAccessible::Name).toStdString();
        if (everyNamed || !n->state().invisible)
            EXPECT_FALSE(n->text(QAccessible::Name).isEmpty()) << "a control told of without a name: " << told;
        bool under = false;
        for (QQuickItem *i = item; i && layer; i = i->parentItem())
            under = under || i == layer;
        if (!n->state().invisible && under == inPopup)
            out.push_back(told);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> offeredOnScreen(QQuickWindow &window, UiDriver &ui)
{
    return offeredControls(window, ui, false);
}

} // namespace

// A pop-up opened over a screen and closed gives the screen back whole: every control it offered
// before, its pinned bar of primary buttons included, is offered again, at a phone's size and a
// desktop's.
TEST_P(Screens, APopupClosedGivesTheScreenBackWhole)
{
    reachIt();
    ASSERT_TRUE(ui->isShown(GetParam().shown));
    if (vd().popups().isOpen())
        GTEST_SKIP() << "the screen is itself a pop-up";
    for (const QSize size : {QSize(360, 720), QSize(1280, 800)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        resizeWindow(window(), size);
        ui->settle();
        const std::vector<std::string> before = offeredOnScreen(window(), *ui);
        ASSERT_FALSE(before.empty());
        PopupLayer::Popup p;
        p.titleElement = "errorTitle";
        p.textElement = "errorText01";
        p.controls = PopupLayer::Controls::Close;
        vd().popups().show(p);
        ui->settle();
        QAccessibleInterface *close = accessible(ui->find("closeIcon"));
        ASSERT_NE(close, nullptr);
        close->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        ui->settle();
        ASSERT_FALSE(vd().popups().isOpen());
        EXPECT_EQ(offeredOnScreen(window(), *ui), before);
    }
}

// The narrow layouts' menu drawer covers the screen and its cover takes every press: while it is
// open a screen reader is offered the menu alone, and closed, the screen as it was.
TEST_F(WindowSizesUi, AnOpenDrawerIsAllAScreenReaderIsOffered)
{
    seedElevenDays();
    launch();
    resizeWindow(window(), QSize(360, 720));
    ui->settle();
    const std::vector<std::string> before = offeredOnScreen(window(), *ui);
    ASSERT_NE(std::find(before.begin(), before.end(), "yellowButton=CONTINUE DIARY"), before.end());
    ASSERT_TRUE(ui->tap("menu_button"));
    ASSERT_TRUE(ui->isShown("menu_settings"));
    const std::vector<std::string> open = offeredOnScreen(window(), *ui);
    EXPECT_EQ(open.size(), 8u);   // seven items and the button that closes the drawer
    for (const std::string &told : open)
        EXPECT_EQ(told.rfind("menu_", 0), 0u) << "offered beside the open drawer: " << told;
    ASSERT_TRUE(ui->tap("menu_button"));
    EXPECT_EQ(offeredOnScreen(window(), *ui), before);
}

namespace {

// Every kind of pop-up: a close control, an arrow on, one button, a safe and a destructive choice.
struct PopupCase {
    const char *name;
    const char *title;
    const char *text;
    PopupLayer::Controls controls;
    const char *first = "";
    const char *firstText = "";
    const char *second = "";
    const char *secondText = "";
    const char *message = "";
    bool firstDestructive = false;
    bool closable = false;
};

const PopupCase kPopups[] = {
    {"popup-error", "errorTitle", "errorText01", PopupLayer::Controls::Close},
    {"popup-restore", "restoreTitle", "restoreText", PopupLayer::Controls::TwoButtons, "confirmRestore", "Restore", "keepCurrent", "Keep current",
     "Your diary now will be replaced by the backup of 16 March 2024, 10:00. A backup of it is made first.", true},
    {"popup-delete", "deleteTitle", "deleteText", PopupLayer::Controls::TwoButtons, "confirmDelete", "Delete diary", "doNotDelete", "Keep diary", "", true},
    {"popup-email", "emailTitle", "emailText", PopupLayer::Controls::Next, "", "", "", "", "", false, true},
    {"popup-saved", "clinicReportTitle", "popupText", PopupLayer::Controls::Close, "", "", "", "",
     "Your report is saved in Documents › Vaylo Diary › clinic-report-2024-03-16.pdf."},
    {"popup-recovered", "recoveredTitle", "noticeText", PopupLayer::Controls::Close},
    {"popup-failure", "failureTitle", "failureText", PopupLayer::Controls::Close, "", "", "", "",
     "Your diary could not be read just now. Nothing has been changed. Please close the app and open it again."},
    {"popup-backup-file", "backupFileTitle", "backupFileText", PopupLayer::Controls::Close, "", "", "", "",
     "You find it here:\nDocuments › Vaylo Diary › vaylo-backup-2024-03-16.vaylobackup\n\nKeep a copy somewhere safe."},
    {"popup-disclaimer", "disclaimerTitle", "introDisclaimer", PopupLayer::Controls::Next},
};

void PrintTo(const PopupCase &c, std::ostream *os) { *os << c.name; }

class Popups : public WindowSizesUi, public ::testing::WithParamInterface<PopupCase> {};

} // namespace

TEST_P(Popups, APopupIsASheetThatFitsAtEverySize)
{
    DiarySetup d;
    seedDiary(d);
    launch();
    const PopupCase &c = GetParam();
    PopupLayer::Popup p;
    p.titleElement = c.title;
    p.textElement = c.text;
    p.message = c.message;
    p.controls = c.controls;
    p.firstButtonName = c.first;
    p.firstButtonText = c.firstText;
    p.secondButtonName = c.second;
    p.secondButtonText = c.secondText;
    p.firstDestructive = c.firstDestructive;
    p.closable = c.closable;
    vd().popups().show(p);
    ui->settle();
    ASSERT_TRUE(ui->isShown(c.title));
    checkScreenAtEverySize(window(), c.name);
    const WindowSize turned{720, 360, "a phone turned"};
    resizeWindow(window(), QSize(turned.width, turned.height));
    EXPECT_GT(checkScreenAtSize(window(), c.name, turned, true), 0);
}

// An open pop-up is all a screen reader offers: the screen and the menu under it are told as not
// shown, a control the pop-up does not show is not told of at all, and the pop-up's own press
// actions work; closed, the screen is offered again.
TEST_P(Popups, AScreenReaderIsOfferedOnlyThePopupWhileItIsOpen)
{
    DiarySetup d;
    seedDiary(d);
    launch();
    const PopupCase &c = GetParam();
    PopupLayer::Popup p;
    p.titleElement = c.title;
    p.textElement = c.text;
    p.message = c.message;
    p.controls = c.controls;
    p.firstButtonName = c.first;
    p.firstButtonText = c.firstText;
    p.secondButtonName = c.second;
    p.secondButtonText = c.secondText;
    p.firstDestructive = c.firstDestructive;
    p.closable = c.closable;
    vd().popups().show(p);
    ui->settle();
    // The controls told as shown, those of the pop-up or those under it.
    const auto offered = [&](bool inPopup) { return offeredControls(window(), *ui, inPopup, true); };
    for (const QSize size : {QSize(1280, 800), QSize(360, 720)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        resizeWindow(window(), size);
        EXPECT_EQ(offered(false), std::vector<std::string>{}) << "offered under the pop-up";
        EXPECT_FALSE(offered(true).empty());
    }
    // The pop-up's first control pressed as a screen reader presses it closes it.
    const char *first = c.controls == PopupLayer::Controls::Close ? "closeIcon"
                      : c.controls == PopupLayer::Controls::Next ? "next_page" : c.second;
    QAccessibleInterface *control = accessible(ui->find(first));
    ASSERT_NE(control, nullptr) << first;
    control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ui->settle();
    EXPECT_FALSE(vd().popups().isOpen());
    EXPECT_FALSE(offered(false).empty()) << "the screen is not offered once the pop-up closed";
}

INSTANTIATE_TEST_SUITE_P(Popups, Popups, ::testing::ValuesIn(kPopups),
                         [](const auto &info) {
                             std::string n = info.param.name;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

// A choice that loses something comes after the safe one in the narrow sheet, and looks unlike
// it; a pop-up that goes on with an arrow has a way back too, which runs nothing of the arrow.
TEST_F(WindowSizesUi, TheSafeChoiceComesFirstAndAnArrowHasAWayBack)
{
    DiarySetup d;
    seedDiary(d);
    launch();
    for (const WindowSize &size : kWindowSizes) {
        SCOPED_TRACE(size.label().toStdString());
        resizeWindow(window(), QSize(size.width, size.height));
        bool restored = false;
        PopupLayer::Popup p;
        p.titleElement = "restoreTitle";
        p.textElement = "restoreText";
        p.controls = PopupLayer::Controls::TwoButtons;
        p.firstDestructive = true;
        p.firstButtonName = "confirmRestore";
        p.firstButtonText = "Restore";
        p.secondButtonName = "keepCurrent";
        p.secondButtonText = "Keep current";
        p.onFirst = [&] { restored = true; };
        vd().popups().show(p);
        ui->settle();
        QQuickItem *restore = ui->find("confirmRestore");
        QQuickItem *keep = ui->find("keepCurrent");
        ASSERT_NE(restore, nullptr);
        ASSERT_NE(keep, nullptr);
        EXPECT_EQ(accessible(restore)->text(QAccessible::Name), "Restore");
        EXPECT_EQ(accessible(keep)->text(QAccessible::Name), "Keep current");
        EXPECT_TRUE(restore->property("destructive").toBool());
        EXPECT_FALSE(keep->property("destructive").toBool());
        // Stacked in the narrow sheet, side by side in the design: the safe one first either way.
        if (size.narrow())
            EXPECT_LT(ui->centreOf(keep).y(), ui->centreOf(restore).y());
        else
            EXPECT_LT(ui->centreOf(keep).x(), ui->centreOf(restore).x());
        ASSERT_TRUE(ui->tap("confirmRestore"));
        EXPECT_TRUE(restored);

        bool wentOn = false, closed = false;
        PopupLayer::Popup email;
        email.titleElement = "emailTitle";
        email.textElement = "emailText";
        email.controls = PopupLayer::Controls::Next;
        email.closable = true;
        email.onNext = [&] { wentOn = true; };
        email.onClose = [&] { closed = true; };
        vd().popups().show(email);
        ui->settle();
        ASSERT_TRUE(ui->isShown("next_page"));
        ASSERT_TRUE(ui->tap("closeIcon"));
        EXPECT_TRUE(closed);
        EXPECT_FALSE(wentOn);
        EXPECT_FALSE(vd().popups().isOpen());
    }
}

// The home screen's names, texts and press actions are those of the design at every size: a
// screen reader's journey is the same on a phone.
TEST_F(WindowSizesUi, NamesAndActionsAreTheSameAtEverySize)
{
    seedElevenDays();
    launch();
    const auto namesShown = [&] {
        std::vector<std::string> names;
        for (const Control &c : controlsShown(window(), window().contentItem()))
            names.push_back(c.item->objectName().toStdString() + "=" + c.name.toStdString());
        std::sort(names.begin(), names.end());
        return names;
    };
    resizeWindow(window(), QSize(1280, 800));
    const auto design = namesShown();
    ASSERT_GE(design.size(), 4u);
    for (const WindowSize &size : kWindowSizes) {
        SCOPED_TRACE(size.label().toStdString());
        resizeWindow(window(), QSize(size.width, size.height));
        EXPECT_EQ(namesShown(), design);
        // The press action of a button does what its tap does.
        const size_t before = launcher.opened.size();
        QAccessibleInterface *guide = accessible(ui->find("yellowButton3"));
        ASSERT_NE(guide, nullptr);
        guide->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        ASSERT_EQ(launcher.opened.size(), before + 1);
        EXPECT_TRUE(launcher.opened.back().toString().endsWith("/instructions/"));
    }
}

// What is being typed survives a turn of the phone and a window grown past the breakpoints; a
// long own symptom shows from its start whenever it is not being typed.
TEST_F(WindowSizesUi, AnOwnSymptomBeingTypedIsKeptAcrossATurnAndShowsFromItsStart)
{
    launch();
    ui->tap("next_page");
    vd().firstNewDiary();
    resizeWindow(window(), QSize(360, 720));
    // Below the fold on a phone: pressed as a screen reader does.
    ASSERT_NE(accessible(ui->find("addMore")), nullptr);
    accessible(ui->find("addMore"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ui->settle();
    QQuickItem *field = ui->find("symptom9");
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(ui->tapItem(field));
    const QString name = "Pins and needles in both feet after walking";
    for (const QChar c : name.left(40))
        QTest::keyClick(&window(), c.toLatin1());
    ui->settle();
    QQuickItem *input = field->findChild<QQuickItem *>("addMoreText");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->property("text").toString(), name.left(40));
    for (const QSize turned : {QSize(720, 360), QSize(1280, 800), QSize(360, 720)}) {
        SCOPED_TRACE(turned.width());
        resizeWindow(window(), turned);
        QQuickItem *shown = ui->find("symptom9");
        ASSERT_NE(shown, nullptr);
        QQuickItem *text = shown->findChild<QQuickItem *>("addMoreText");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->property("text").toString(), name.left(40));
        // Still being typed into after a turn within the narrow layouts, the cursor stays where
        // it was; in a layout built afresh it is not, and the name's start is in view.
        if (turned.width() == 720)
            EXPECT_TRUE(text->hasActiveFocus());
        if (text->hasActiveFocus())
            EXPECT_EQ(text->property("cursorPosition").toInt(), 40);
        else
            EXPECT_EQ(text->property("cursorPosition").toInt(), 0);
    }
}

// The texts beside what they speak of: the home text does not promise the calculated baseline
// beside the badge that shows it; the settings text names every row the page holds;
// the open menu marks the screen's own item as the current one, not as one that leads nowhere.
TEST_F(WindowSizesUi, TextsSayWhatIsShownAndTheMenuMarksTheCurrentScreen)
{
    seedElevenDays();
    launch();
    for (const WindowSize &size : {kWindowSizes[0], kWindowSizes[3]}) {
        SCOPED_TRACE(size.label().toStdString());
        resizeWindow(window(), QSize(size.width, size.height));
        vd().main();
        ui->settle();
        ASSERT_TRUE(ui->isShown("actualCircle"));
        EXPECT_FALSE(ui->textOf("altText").contains("After a week")) << ui->textOf("altText").toStdString();

        ASSERT_TRUE(ui->tap("menu_button"));
        QQuickItem *home = ui->find("menu_home");
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->opacity(), 1.0);
        EXPECT_EQ(accessible(home)->text(QAccessible::Description), "Current screen");
        EXPECT_EQ(accessible(ui->find("menu_settings"))->text(QAccessible::Description), "");
        ASSERT_TRUE(ui->tap("menu_settings"));
        ASSERT_TRUE(ui->isShown("settingsText"));
        const QString settings = ui->textOf("settingsText");
        EXPECT_FALSE(settings.contains("two things")) << settings.toStdString();
        for (const char *row : {"energy domains", "low light", "evening reminder", "language", "name on your reports",
                                "estimated baseline"})
            EXPECT_TRUE(settings.contains(row)) << row;
    }
}
