// The set-up wizard over a real database and settings store: its checks and pop-ups, the symptom
// list it builds, the own-symptom fields, the slider, and what "All Done" stores.
#include "storage/Encodings.h"
#include "tests/setup/SetupFixture.h"

using namespace vaylo;
using namespace vaylo::test;

namespace {

// The text an own-symptom field reports while it holds no name. It is ordinary field text, so the
// tests compare against it directly, and a user who types exactly these words has still entered
// nothing.
const QString kPlaceholder = "Enter Your Own Symptom";

} // namespace

// Adds nothing to the fixture it derives from. It only gives these tests their own suite name.
class SetupWizardTest : public SetupFixture {};

// The clock is set before the wizard opens because entering it copies the current time into
// todays_date, compared here down to the millisecond.
TEST_F(SetupWizardTest, EnteringFromTheFirstRunHomeShowsPageOneWithNothingChosen)
{
    clock.set(at(2024, 3, 5, 14, 30, 15, 123));
    SetupWizard *w = openWizardOnFirstStart();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->page(), 1);
    EXPECT_EQ(app->state.todays_date, at(2024, 3, 5, 14, 30, 15, 123));
    // The two fixed symptoms are in the list before anything is pressed. The listed and own
    // symptoms join it only when page one passes its checks.
    EXPECT_EQ(app->state.saveSymptoms, (QStringList{"Exhaustion", "PENE"}));
    EXPECT_FALSE(app->bottomMenu().shown());
    EXPECT_EQ(w->ownMenuItem(), std::nullopt);
    EXPECT_EQ(w->durationSelected(), 0);
    // The index in this list is the symptom number less one, so symptomPressed(3) acts on entry 2,
    // "Muscle Weakness". The states below follow the same order.
    EXPECT_EQ(w->symptomNames(), (QStringList{"Exhaustion", "PENE", "Muscle Weakness", "Muscle Pain", "Joint Pain",
                                              "Sleep Problems", "Mobility Problems", "Cognitive Problems"}));
    EXPECT_EQ(w->symptomStates(), (QStringList{"selected", "selected", "deselected", "deselected", "deselected",
                                               "deselected", "deselected", "deselected"}));
    EXPECT_EQ(w->ownTexts(), QStringList(8, kPlaceholder));
    EXPECT_EQ(w->ownStates(), QStringList(8, "deselected"));
    EXPECT_EQ(w->addMorePressedCount(), 0);
    EXPECT_EQ(w->addMoreText(), "Own Symptoms");
    EXPECT_FALSE(app->popups().isOpen());
}

// The first case fails both checks and gets errorText01, which pins the order. The third has both
// fixed symptoms selected and still gets errorText02, so these do not count as a choice, and
// neither do own symptoms in the fourth.
TEST_F(SetupWizardTest, SaveAndContinueChecksTheLengthFirstThenTheListedSymptoms)
{
    struct Case {
        const char *name;
        int weeks;                       // 0: no length button pressed
        std::initializer_list<int> optional;
        QStringList own;
        const char *popup;               // nullptr: page 2 follows
    };
    const Case cases[] = {
        {"nothing chosen", 0, {}, {}, "errorText01"},
        {"symptoms but no length", 0, {3, 5}, {"Nausea"}, "errorText01"},
        {"a length and no symptom", 3, {}, {}, "errorText02"},
        {"a length and only own symptoms", 2, {}, {"Nausea", "Headache"}, "errorText02"},
        {"a symptom chosen twice is unchosen", 4, {4, 4}, {}, "errorText02"},
        {"a length and one listed symptom", 4, {8}, {}, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case opens a wizard of its own, so the pointer must be fetched again and the one
        // from the case before must not be used.
        SetupWizard *w = openWizardOnFirstStart();
        ASSERT_NE(w, nullptr);
        if (c.weeks)
            w->durationPressed(c.weeks);
        for (int n : c.optional)
            w->symptomPressed(n);
        // The own fields are numbered from 1 while the list counts from 0, hence k + 1.
        for (int k = 0; k < c.own.size(); ++k)
            typeInto(*w, k + 1, c.own[k]);
        w->nextPagePressed();
        if (!c.popup) {
            EXPECT_EQ(w->page(), 2);
            EXPECT_FALSE(app->popups().isOpen());
            continue;
        }
        EXPECT_EQ(w->page(), 1);
        ASSERT_TRUE(app->popups().isOpen());
        EXPECT_EQ(app->popups().textElement(), c.popup);
        EXPECT_EQ(app->popups().titleElement(), "errorTitle");
        EXPECT_EQ(app->popups().controls(), PopupLayer::Controls::Close);
        // A refused page has not built the list: even with symptoms 3 and 5 and "Nausea" entered,
        // it still holds only the fixed pair.
        EXPECT_EQ(app->state.saveSymptoms, (QStringList{"Exhaustion", "PENE"}));
        // While it is open nothing beneath acts; closing leaves the page as it was.
        const QStringList states = w->symptomStates();
        w->symptomPressed(6);
        w->durationPressed(2);
        EXPECT_EQ(w->symptomStates(), states);
        // With no length pressed c.weeks is 0, which is also the state's value for no length, so
        // one comparison serves both kinds of case.
        EXPECT_EQ(app->state.currentDiaryDuration, c.weeks);
        // A press on the cover around the pop-up closes it just as its close control does.
        app->popups().coverPressed();
        EXPECT_FALSE(app->popups().isOpen());
        EXPECT_EQ(w->page(), 1);
        EXPECT_EQ(w->symptomStates(), states);
        EXPECT_EQ(w->durationSelected(), c.weeks);
    }
}

TEST_F(SetupWizardTest, OnlyTheLastLengthPressCountsAndTheFixedSymptomsCannotBeUnchosen)
{
    SetupWizard *w = openWizardOnFirstStart();
    ASSERT_NE(w, nullptr);
    w->durationPressed(3);
    w->durationPressed(2);
    EXPECT_EQ(w->durationSelected(), 2);
    EXPECT_EQ(app->state.currentDiaryDuration, 2);
    // A number without a button is ignored rather than stored or treated as a reset, so the
    // earlier choice of 2 stays.
    w->durationPressed(7);   // there is no such button
    EXPECT_EQ(app->state.currentDiaryDuration, 2);

    // Symptoms 1 and 2 are the fixed ones, and a press leaves them selected. Symptom 4 toggles:
    // the first press selects it and the second takes it back.
    w->symptomPressed(1);
    w->symptomPressed(2);
    w->symptomPressed(4);
    w->symptomPressed(4);
    EXPECT_EQ(w->symptomStates(), (QStringList{"selected", "selected", "deselected", "deselected", "deselected",
                                               "deselected", "deselected", "deselected"}));
    EXPECT_FALSE(app->state.saveSymptom04);
    w->symptomPressed(7);
    EXPECT_TRUE(app->state.saveSymptom07);
    EXPECT_EQ(w->symptomStates()[6], "selected");
}

// Going to page 2 is what builds the list. In the first case the presses 5 and 3 come out as 3
// then 5, "Muscle Weakness" before "Joint Pain", and the text of field 3 follows them. The order
// of pressing or typing leaves no trace.
TEST_F(SetupWizardTest, TheSymptomListIsFixedThenListedInTableOrderThenOwnInFieldOrder)
{
    struct Case {
        const char *name;
        std::initializer_list<int> pressed;
        // Pairs in a vector keep the order of typing, which can then differ from the field order.
        // The second case types field 6 before field 2, yet "Dizziness" from field 2 comes first,
        // and the spaces in field 4 add no entry.
        std::vector<std::pair<int, QString>> typed;   // field 1..8, text
        QStringList list;
        QStringList own;
    };
    const Case cases[] = {
        {"pressed out of order, one own symptom in the third field",
         {5, 3},
         {{3, "Tinnitus"}},
         {"Exhaustion", "PENE", "Muscle Weakness", "Joint Pain", "Tinnitus"},
         {"Tinnitus"}},
        {"gaps between own fields close up",
         {8},
         {{6, "Nausea"}, {2, "Dizziness"}, {4, "  "}},
         {"Exhaustion", "PENE", "Cognitive Problems", "Dizziness", "Nausea"},
         {"Dizziness", "Nausea"}},
        {"everything",
         {8, 7, 6, 5, 4, 3},
         {{1, "A1"}, {2, "B2"}, {3, "C3"}, {4, "D4"}, {5, "E5"}, {6, "F6"}, {7, "G7"}, {8, "H8"}},
         {"Exhaustion", "PENE", "Muscle Weakness", "Muscle Pain", "Joint Pain", "Sleep Problems",
          "Mobility Problems", "Cognitive Problems", "A1", "B2", "C3", "D4", "E5", "F6", "G7", "H8"},
         {"A1", "B2", "C3", "D4", "E5", "F6", "G7", "H8"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetupWizard *w = openWizardOnFirstStart();
        ASSERT_NE(w, nullptr);
        // A length is needed in each case, or the first check would stop the wizard on page 1 and
        // the list would not be built.
        w->durationPressed(2);
        for (int n : c.pressed)
            w->symptomPressed(n);
        w->addMorePressed();
        for (const auto &[field, text] : c.typed)
            typeInto(*w, field, text);
        w->nextPagePressed();
        ASSERT_EQ(w->page(), 2);
        EXPECT_EQ(app->state.saveSymptoms, c.list);
        EXPECT_EQ(app->state.additionalSymptoms, c.own);
        // Two fixed, six listed and eight own symptoms make 16, the most a diary can hold. The
        // "everything" case reaches that number.
        EXPECT_LE(app->state.saveSymptoms.size(), 16);
    }
}

// A field is judged when it loses focus: a name left in it makes it "selected", and an empty text
// puts the placeholder back and makes it "deselected".
TEST_F(SetupWizardTest, AnOwnSymptomFieldShowsItsPlaceholderUntilANameIsTyped)
{
    SetupWizard *w = openWizardOnFirstStart();
    ASSERT_NE(w, nullptr);
    w->addMorePressed();
    EXPECT_EQ(w->addMorePressedCount(), 1);
    EXPECT_EQ(w->addMoreText(), "Listed Symptoms");

    // Gaining focus empties a field that shows the placeholder, so the user never has to delete
    // it. Leaving without typing restores it.
    w->ownFocusGained(2);
    EXPECT_EQ(w->ownTexts()[1], "");
    w->ownFocusLost(2);
    EXPECT_EQ(w->ownTexts()[1], kPlaceholder);
    EXPECT_EQ(w->ownStates()[1], "deselected");

    w->ownFocusGained(2);
    w->ownTextEdited(2, "Headache");
    w->ownFocusLost(2);
    EXPECT_EQ(w->ownTexts()[1], "Headache");
    EXPECT_EQ(w->ownStates()[1], "selected");
    // Focus again on a typed name keeps it.
    w->ownFocusGained(2);
    EXPECT_EQ(w->ownTexts()[1], "Headache");
    // Clearing it brings the placeholder back.
    w->ownTextEdited(2, "");
    w->ownFocusLost(2);
    EXPECT_EQ(w->ownTexts()[1], kPlaceholder);
    EXPECT_EQ(w->ownStates()[1], "deselected");

    // The count goes from 1 back to 0, so this button switches between two views and does not
    // count presses upwards. Its text names the view the next press leads to.
    w->addMorePressed();
    EXPECT_EQ(w->addMorePressedCount(), 0);
    EXPECT_EQ(w->addMoreText(), "Own Symptoms");

    // A field holding only the placeholder (or spaces) adds nothing.
    typeInto(*w, 5, kPlaceholder);
    typeInto(*w, 6, "   ");
    EXPECT_EQ(w->ownStates()[4], "deselected");
    EXPECT_EQ(w->ownStates()[5], "deselected");
    // A length and one listed symptom let page one pass, so that the list is built and can show
    // that fields 5 and 6 gave nothing.
    w->durationPressed(3);
    w->symptomPressed(3);
    w->nextPagePressed();
    EXPECT_EQ(app->state.saveSymptoms, (QStringList{"Exhaustion", "PENE", "Muscle Weakness"}));
    EXPECT_TRUE(app->state.additionalSymptoms.isEmpty());
}

// The stored list joins its names with commas, so a comma inside a name would read back as two
// symptoms. The field drops commas as they are typed, and the test ends by reading the list from
// both stores.
TEST_F(SetupWizardTest, AnOwnSymptomNeverCarriesACommaSoTheStoredListReadsBackAsTyped)
{
    SetupWizard *w = openWizardOnFirstStart();
    ASSERT_NE(w, nullptr);
    w->ownFocusGained(1);
    w->ownTextEdited(1, "Pain, left knee");
    // The comma is already gone before focus is lost. The space after it stays, which keeps the
    // words apart.
    EXPECT_EQ(w->ownTexts()[0], "Pain left knee");
    w->ownFocusLost(1);
    // With its commas removed this text is empty, so the field falls back to the placeholder and
    // adds nothing to the list.
    typeInto(*w, 2, ",,,");
    EXPECT_EQ(w->ownTexts()[1], kPlaceholder);
    // The line break is removed without putting a space in its place, so the two halves run
    // together.
    typeInto(*w, 3, "Line\nbreak");
    EXPECT_EQ(w->ownTexts()[2], "Linebreak");
    // A text of 60 characters is cut to the allowed length, and the shortened name is what both
    // stores must return.
    typeInto(*w, 4, QString(60, 'x'));
    EXPECT_EQ(w->ownTexts()[3].size(), SetupWizard::maxOwnSymptomLength);

    w->durationPressed(2);
    w->symptomPressed(6);
    w->nextPagePressed();
    w->hourPressed(8);
    w->baselineSlider()->release(400);
    w->donePressed();
    // A finished set-up replaces the wizard with the home screen. Pending deletions are run before
    // the new screen is looked up, and w is not used after this point.
    flushDeletes();
    ASSERT_NE(screen<HomeScreen>(), nullptr);
    const QStringList expected = {"Exhaustion", "PENE", "Sleep Problems", "Pain left knee", "Linebreak",
                                  QString(SetupWizard::maxOwnSymptomLength, 'x')};
    // The database is opened afresh from its file, so this checks what was written and not what
    // the running app holds. The 1 is the diary number.
    EXPECT_EQ(encodings::splitSymptoms(*DiaryDatabase(paths.databaseFile()).savedSymptoms(1)), expected);
    EXPECT_EQ(storedSettings().stringListValue("saveSymptoms"), expected);
}

// The seeded diary has a value for each choice the wizard offers, so a choice that was not cleared
// would show up. Only the own symptoms carry over, because they are offered again as ready-filled
// fields.
TEST_F(SetupWizardTest, ChoicesOfAnEarlierDiaryAreClearedAndItsOwnSymptomsOfferedAgain)
{
    seedDiary({.weeks = 4, .symptoms = {"Exhaustion", "PENE", "Joint Pain", "Nausea", "Tinnitus"},
               .ownSymptoms = {"Nausea", "Tinnitus"}, .energyDomains = true, .sleepPerNight = 8,
               .estimatedBaseline = 40});
    start();
    // A wizard already ran in this run and chose some listed symptoms.
    app->state.saveSymptom03 = true;
    app->state.saveSymptom05 = true;
    app->firstNewDiary();   // as the new-diary page enters it
    flushDeletes();
    SetupWizard *w = screen<SetupWizard>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(app->state.currentDiaryDuration, 0);
    for (int n = 3; n <= 8; ++n)
        EXPECT_FALSE(app->state.saveSymptom(n)) << n;
    EXPECT_FALSE(app->state.saveEnergyDomain);
    EXPECT_EQ(app->state.sleepPerNight, 0);
    // The cleared baseline is 999 and not 0, because 0 is a value the slider can really set.
    // Length and sleep hours can use 0, which no button gives.
    EXPECT_EQ(app->state.estimatedBaseline, 999);
    // mid(2) skips the two fixed symptoms, which stay selected. The six that can be chosen must
    // all be off, although two flags were set above.
    EXPECT_EQ(w->symptomStates().mid(2), QStringList(6, "deselected"));
    // The earlier names fill the fields from the first one on, and the next field shows the
    // placeholder.
    EXPECT_EQ(w->ownTexts().mid(0, 3), (QStringList{"Nausea", "Tinnitus", kPlaceholder}));
    EXPECT_EQ(w->ownStates().mid(0, 3), (QStringList{"selected", "selected", "deselected"}));

    // Nothing shown as chosen passes a check.
    w->nextPagePressed();
    EXPECT_EQ(app->popups().textElement(), "errorText01");
    app->popups().closePressed();
    w->durationPressed(3);
    w->nextPagePressed();
    EXPECT_EQ(app->popups().textElement(), "errorText02");
    app->popups().closePressed();
    w->symptomPressed(3);
    EXPECT_TRUE(app->state.saveSymptom03);   // one press shows it chosen and chooses it
    w->nextPagePressed();
    ASSERT_EQ(w->page(), 2);
    // "Nausea" and "Tinnitus" get into the new list without being typed again, since a
    // ready-filled field counts like a typed one.
    EXPECT_EQ(app->state.saveSymptoms, (QStringList{"Exhaustion", "PENE", "Muscle Weakness", "Nausea", "Tinnitus"}));
    EXPECT_FALSE(w->energyDomainsOn());
    EXPECT_EQ(w->sleepPerNight(), 0);
    w->donePressed();
    EXPECT_EQ(app->popups().textElement(), "errorText03");
    app->popups().closePressed();
    w->hourPressed(9);
    // The earlier diary's baseline of 40 does not satisfy the check. The knob has to be let go in
    // this wizard.
    w->donePressed();
    EXPECT_EQ(app->popups().textElement(), "errorText04");
}

TEST_F(SetupWizardTest, AllDoneChecksTheSleepHoursFirstThenTheBaseline)
{
    struct Case {
        const char *name;
        int hours;                 // 0: no hour pressed
        // Empty means the knob was never let go, which differs from letting it go at 0. The last
        // two cases depend on this: the first of them is refused, the second stores a baseline of
        // 0.
        std::optional<double> release;
        const char *popup;
    };
    const Case cases[] = {
        {"nothing chosen", 0, std::nullopt, "errorText03"},
        {"a baseline but no sleep hours", 0, 700, "errorText03"},
        {"sleep hours, the knob never let go", 7, std::nullopt, "errorText04"},
        {"let go where it starts", 20, 0, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetupWizard *w = openWizardOnFirstStart();
        ASSERT_NE(w, nullptr);
        finishPageOne(*w, 2, {3});
        ASSERT_EQ(w->page(), 2);
        // The slider shows "--" although its offset is already 0, so the position alone does not
        // tell whether a baseline was chosen.
        EXPECT_EQ(w->baselineSlider()->text(), "--");
        EXPECT_EQ(w->baselineSlider()->offset(), 0);
        EXPECT_EQ(w->baselineSlider()->trackStart(), 475);
        if (c.hours)
            w->hourPressed(c.hours);
        if (c.release)
            w->baselineSlider()->release(*c.release);
        w->donePressed();
        if (!c.popup) {
            flushDeletes();
            ASSERT_NE(screen<HomeScreen>(), nullptr);
            EXPECT_EQ(app->state.estimatedBaseline, 0);
            EXPECT_EQ(app->state.sleepPerNight, c.hours);
            continue;
        }
        ASSERT_TRUE(app->popups().isOpen());
        EXPECT_EQ(app->popups().textElement(), c.popup);
        EXPECT_EQ(app->popups().titleElement(), "errorTitle");
        // A refused "All Done" writes to neither the database nor the settings store.
        EXPECT_TRUE(settingsRows().isEmpty());
        EXPECT_FALSE(storedSettings().contains("estimatedBaseline"));
        app->popups().closePressed();
        // The same wizard object is still on screen, so the choices made so far are kept for the
        // next try.
        EXPECT_EQ(screen<SetupWizard>(), w);
        EXPECT_EQ(w->page(), 2);
    }
}

TEST_F(SetupWizardTest, TheHourButtonsAndTheSwitchSetWhatTheyShow)
{
    SetupWizard *w = openWizardOnFirstStart();
    ASSERT_NE(w, nullptr);
    finishPageOne(*w, 2, {3});
    w->hourPressed(20);
    EXPECT_EQ(app->state.sleepPerNight, 20);
    // A later hour replaces the earlier one. Both the wizard and the app state must then give 8.
    w->hourPressed(7);
    w->hourPressed(8);
    EXPECT_EQ(w->sleepPerNight(), 8);
    EXPECT_EQ(app->state.sleepPerNight, 8);
    // 0 and 25 lie outside the buttons, so these presses are ignored and the 8 stays.
    w->hourPressed(0);
    w->hourPressed(25);
    EXPECT_EQ(app->state.sleepPerNight, 8);

    // Each press flips the switch and writes the new position to the state at once, without
    // waiting for "All Done".
    w->energyDomainsPressed();
    EXPECT_TRUE(w->energyDomainsOn());
    EXPECT_TRUE(app->state.saveEnergyDomain);
    w->energyDomainsPressed();
    EXPECT_FALSE(app->state.saveEnergyDomain);
}

// Each band reaches halfway to its neighbours, and the halfway point belongs to the upper one: 649
// goes back to 600 and gives 60, while 650 goes on to 700 and gives 70.
TEST_F(SetupWizardTest, TheBaselineKnobSetsTheValueOfTheBandItIsLetGoIn)
{
    SetupWizard *w = openWizardOnFirstStart();
    ASSERT_NE(w, nullptr);
    finishPageOne(*w, 2, {3});
    // The slider belongs to the wizard, so this reference must not be used once "All Done" has
    // succeeded.
    SnapSlider &s = *w->baselineSlider();
    struct Case {
        double at;
        int value;
        double knob;
        const char *text;
    };
    const Case cases[] = {{649, 60, 600, "60%"}, {650, 70, 700, "70%"},   {49.5, 0, 0, "0%"},
                          {50, 10, 100, "10%"},  {1000, 100, 1000, "100%"}, {320, 30, 300, "30%"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.at);
        s.release(c.at);
        EXPECT_EQ(app->state.estimatedBaseline, c.value);
        EXPECT_EQ(s.offset(), c.knob);
        EXPECT_EQ(s.text(), QString::fromLatin1(c.text));
    }
    w->hourPressed(8);
    w->donePressed();
    // The baseline is the last row written. Its 30 comes from the last case, a release at 320, so
    // reordering the cases changes the value expected here.
    EXPECT_EQ(settingsRows().last(), "1|estimatedBaseline|30");
}

// The month in the startDate row counts from 0 and nothing is padded: 5 March 2024 is stored as
// "5/2/2024" and 1 January as "1/0/2024".
TEST_F(SetupWizardTest, AllDoneStoresTheSetUpThenTheThreeRowsAndShowsTheContinueHome)
{
    struct Case {
        QDateTime entered;
        const char *startDate;
    };
    const Case cases[] = {
        {at(2024, 3, 5, 14, 30, 15, 123), "5/2/2024"},
        {at(2025, 12, 31, 23, 59, 59, 999), "31/11/2025"},
        {at(2024, 1, 1, 0, 0, 0, 1), "1/0/2024"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.startDate);
        // Each case gets an empty folder. With the set-up of the case before in it, the app would
        // continue that diary instead of making a first start.
        TempFolder caseFolder;
        paths.storageDir = caseFolder.path();
        clock.set(c.entered);
        SetupWizard *w = openWizardOnFirstStart();
        ASSERT_NE(w, nullptr);
        finishPageOne(*w, 3, {5, 3}, {"Tinnitus"});
        // Time passes on the second page; the diary starts when the wizard was entered.
        clock.advanceMs(7 * 60 * 1000);
        w->energyDomainsPressed();
        w->hourPressed(8);
        w->baselineSlider()->release(650);
        w->donePressed();
        flushDeletes();

        auto *home = screen<HomeScreen>();
        ASSERT_NE(home, nullptr);
        EXPECT_FALSE(home->firstRun());
        EXPECT_EQ(home->mainButtonText(), "CONTINUE DIARY");
        EXPECT_EQ(home->estimatedPercent(), "70%");
        EXPECT_TRUE(app->bottomMenu().shown());
        // The clock is now seven minutes past the entry. In the second case that is already 1
        // January 2026, so taking the time of "All Done" would store "1/0/2026" instead of
        // "31/11/2025".
        EXPECT_EQ(app->state.start_date, c.entered);

        EXPECT_EQ(settingsRows(), (QStringList{QStringLiteral("1|startDate|%1").arg(c.startDate),
                                               "1|savedSymptoms|Exhaustion,PENE,Muscle Weakness,Joint Pain,Tinnitus",
                                               "1|estimatedBaseline|70"}));
        // The set-up writes settings rows only. No day record exists for the new diary yet.
        EXPECT_TRUE(DiaryDatabase(paths.databaseFile()).dayRecordsInStoredOrder(1).empty());

        const SettingsStore s = storedSettings();
        // The store keeps the full moment to the millisecond, while the database row above keeps
        // only the date.
        EXPECT_EQ(s.dateTimeValue("start_date"), c.entered);
        EXPECT_EQ(s.intValue("diaryNumber"), 1);
        EXPECT_EQ(s.intValue("currentDiaryDuration"), 3);
        EXPECT_EQ(s.stringListValue("saveSymptoms"),
                  (QStringList{"Exhaustion", "PENE", "Muscle Weakness", "Joint Pain", "Tinnitus"}));
        EXPECT_EQ(s.boolValue("saveEnergyDomain"), true);
        EXPECT_EQ(s.intValue("sleepPerNight"), 8);
        EXPECT_EQ(s.intValue("estimatedBaseline"), 70);
        EXPECT_EQ(s.stringListValue("additionalSymptoms"), QStringList{"Tinnitus"});
        EXPECT_EQ(s.boolValue("disclaimerShown"), true);
        // Eight values from the set-up and the disclaimer flag make nine. A new stored setting has
        // to be added to this count.
        EXPECT_EQ(s.values().size(), 9u);

        // The next start continues the same diary, from the same moment.
        clock.set(c.entered.addMSecs(oneDay / 2));
        restart();
        EXPECT_EQ(app->state.start_date, c.entered);
        // Half a day after the start the number is already 2. In the third case the date is then
        // still 1 January, so the number does not simply follow the calendar date.
        EXPECT_EQ(app->state.dayNumber, 2);
        EXPECT_EQ(app->state.currentDiaryDuration, 3);
        ASSERT_NE(screen<HomeScreen>(), nullptr);
        EXPECT_FALSE(screen<HomeScreen>()->firstRun());
        // The app is stopped inside the loop because caseFolder goes out of scope here, and its
        // files should not be in use by then.
        stop();
    }
}

// "All Done" writes the settings store first and the database second, so a failure in the first
// step must leave no rows, no start date and no half-written file.
TEST_F(SetupWizardTest, AStoreThatCannotBeWrittenLeavesTheDatabaseAloneAndTheUserOnThePage)
{
    SetupWizard *w = openWizardOnFirstStart();
    ASSERT_NE(w, nullptr);
    finishPageOne(*w, 2, {4});
    w->hourPressed(8);
    w->baselineSlider()->release(500);
    const QDateTime before = app->state.start_date;
    // A copy of the values before the attempt. The file and the store in memory are both compared
    // with it afterwards.
    const auto storedBefore = storedSettings().values();
    ASSERT_EQ(storedBefore.size(), 1u);   // the dismissed disclaimer
    {
        // The store's small file is the first thing "All Done" writes; the disk is full for it.
        FileSizeLimit full(64);
        // The limit lasts only for this block. It has to be lifted before the retry below, which
        // needs to write the same file.
        w->donePressed();
    }
    flushDeletes();
    ASSERT_EQ(screen<SetupWizard>(), w);
    EXPECT_EQ(w->page(), 2);
    ASSERT_TRUE(app->popups().isOpen());
    EXPECT_EQ(app->popups().textElement(), "failureText");
    EXPECT_TRUE(app->popups().message().contains("All Done again"));
    EXPECT_TRUE(settingsRows().isEmpty());
    // The start date in memory is put back as well, so the running app does not take the diary as
    // begun.
    EXPECT_EQ(app->state.start_date, before);
    // Neither the file (still whole, as it was) nor the store in memory claims a set-up.
    EXPECT_FALSE(storedSettings().damaged());
    EXPECT_EQ(storedSettings().values(), storedBefore);
    EXPECT_EQ(app->settings().values(), storedBefore);
    EXPECT_EQ(app->state.estimatedBaseline, 50);   // what the user chose is still there

    app->popups().closePressed();
    // The retry uses the same wizard without any new choice, which works only because the failure
    // left the choices in the state.
    w->donePressed();
    flushDeletes();
    ASSERT_NE(screen<HomeScreen>(), nullptr);
    EXPECT_EQ(settingsRows().size(), 3);
    EXPECT_EQ(storedSettings().intValue("estimatedBaseline"), 50);
}

// Here the store has already been written when the database fails, so its set-up must be undone
// too. Otherwise the next start would find a diary in the store that has no rows.
TEST_F(SetupWizardTest, RowsTheDatabaseRefusesTakeTheStoresSetUpBack)
{
    SetupWizard *w = openWizardOnFirstStart();
    ASSERT_NE(w, nullptr);
    const auto storedBefore = storedSettings().values();
    finishPageOne(*w, 4, {6}, {"Nausea"});
    w->hourPressed(9);
    w->baselineSlider()->release(300);
    // The trigger refuses only the baseline row, which comes last. The start date and symptom rows
    // are accepted before it, so finding no rows afterwards shows that the three are kept or
    // dropped together.
    app->db().raw().exec("CREATE TRIGGER refuse BEFORE INSERT ON vaylo_settings "
                         "WHEN NEW.option_name = 'estimatedBaseline' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    w->donePressed();
    flushDeletes();
    ASSERT_EQ(screen<SetupWizard>(), w);
    ASSERT_TRUE(app->popups().isOpen());
    EXPECT_EQ(app->popups().textElement(), "failureText");
    EXPECT_TRUE(settingsRows().isEmpty());
    EXPECT_EQ(storedSettings().values(), storedBefore);
    // The store in memory is checked as well as its file, since the running app keeps using it.
    EXPECT_FALSE(app->settings().contains("estimatedBaseline"));
    EXPECT_FALSE(app->state.start_date.isValid());

    // Trying again once the database takes writes again finishes the set-up.
    app->db().raw().exec("DROP TRIGGER refuse");
    app->popups().closePressed();
    w->donePressed();
    flushDeletes();
    ASSERT_NE(screen<HomeScreen>(), nullptr);
    EXPECT_EQ(settingsRows().size(), 3);
    EXPECT_EQ(storedSettings().intValue("estimatedBaseline"), 30);
}

TEST_F(SetupWizardTest, AfterRefusedRowsTheNextStartIsAFirstStartAgain)
{
    SetupWizard *w = openWizardOnFirstStart();
    ASSERT_NE(w, nullptr);
    finishPageOne(*w, 4, {6});
    w->hourPressed(9);
    w->baselineSlider()->release(300);
    // Without a WHEN condition this trigger refuses every new settings row, so the first of the
    // three already fails.
    app->db().raw().exec("CREATE TRIGGER refuse BEFORE INSERT ON vaylo_settings BEGIN SELECT RAISE(ABORT, 'refused'); END");
    w->donePressed();
    // The failure must have happened before the restart, or the first start seen below would prove
    // nothing about undoing it.
    ASSERT_EQ(app->popups().textElement(), "failureText");

    // The restart drops what was in memory, so the checks after it depend on what the failed
    // attempt left on disk.
    restart();
    ASSERT_NE(screen<HomeScreen>(), nullptr);
    EXPECT_TRUE(screen<HomeScreen>()->firstRun());
    EXPECT_EQ(app->state.diaryNumber, 1);
    EXPECT_FALSE(app->popups().isOpen());   // the disclaimer was dismissed before
    EXPECT_TRUE(settingsRows().isEmpty());
}

// Everything is chosen on both pages and only "All Done" is left out. The choices live in memory
// until then, so the restart loses them and begins as a first start.
TEST_F(SetupWizardTest, LeavingTheWizardUnfinishedStoresNothing)
{
    SetupWizard *w = openWizardOnFirstStart();
    ASSERT_NE(w, nullptr);
    finishPageOne(*w, 4, {6}, {"Nausea"});
    w->hourPressed(9);
    w->baselineSlider()->release(300);
    restart();
    ASSERT_NE(screen<HomeScreen>(), nullptr);
    EXPECT_TRUE(screen<HomeScreen>()->firstRun());
    EXPECT_TRUE(settingsRows().isEmpty());
    EXPECT_FALSE(storedSettings().contains("estimatedBaseline"));
}
