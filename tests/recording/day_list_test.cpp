// The recording and editing screens' day lists, titles and menu, on a real diary.
#include "tests/recording/DayFlowFixture.h"

#include "app/HomeScreen.h"
#include "screens/recording/DayFlow.h"

using namespace vaylo;
using namespace vaylo::test;

namespace {

// The count says how many segments, from midnight on, get the first level; the rest get the
// second. With 48 the second level is not used at all.
const QString kAllSet = segmentsOf(48, "low", "low");
// Here 23:30 to 24:00 alone is left at none, the smallest gap that must keep a day on the
// recording screen's list.
const QString kOneNotSet = segmentsOf(47, "rest", "none");

} // namespace

class DayList : public DayFlowFixture {};

// --- which days the recording screen offers

struct DayListCase {
    const char *name;
    int weeks;
    int today;
    std::vector<std::pair<int, QString>> seeded;   // day, segments
    // Compared as a whole list, so the order counts as well as the days: earliest first.
    std::vector<int> offered;
    DayListState state;
};

TEST_F(DayList, RecordingScreenOffersTheDaysNotYetComplete)
{
    // Two weeks are 14 days. On day 13 an empty diary offers all thirteen days, while on day 14 it
    // offers none, although nothing was recorded: reaching the last day outweighs any missing
    // records. UpToDate also has an empty list, so the state has to be checked beside the days.
    const std::vector<DayListCase> cases = {
        {"no record yet, day 3", 2, 3, {}, {1, 2, 3}, DayListState::DaysToRecord},
        {"days 1 and 3 complete, day 4", 2, 4, {{1, kAllSet}, {3, kAllSet}}, {2, 4}, DayListState::DaysToRecord},
        {"a day with a segment not set is offered again", 2, 2, {{1, kOneNotSet}, {2, kAllSet}}, {1}, DayListState::DaysToRecord},
        {"records after today are ignored", 2, 2, {{5, kAllSet}}, {1, 2}, DayListState::DaysToRecord},
        {"every day so far complete", 2, 2, {{1, kAllSet}, {2, kAllSet}}, {}, DayListState::UpToDate},
        {"the day before the last", 2, 13, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, DayListState::DaysToRecord},
        {"the last day shows the diary as complete", 2, 14, {}, {}, DayListState::DiaryComplete},
        {"after the diary's end", 2, 20, {}, {}, DayListState::DiaryComplete},
    };
    for (const DayListCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a folder of its own, or the days completed in one case would be missing
        // from the next case's list.
        freshFolder();
        DiarySetup d;
        d.weeks = c.weeks;
        seedDiary(d);
        setup = d;
        for (const auto &[day, segs] : c.seeded)
            seedDay(1, day, segs);
        // The diary, its days and the clock are all in place before start(), so the app meets them
        // as it would on a launch.
        onDay(c.today);
        start();
        DayFlowScreen *s = recording();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(app->state.dayNumber, c.today);
        EXPECT_EQ(s->dayListState(), c.state);
        EXPECT_EQ(days(*s), c.offered);
        EXPECT_EQ(s->currentPage(), DayFlowScreen::Page::Days);
        // The menu is there in the cases with an empty list too, where there is no day to press.
        EXPECT_TRUE(app->bottomMenu().shown());
        EXPECT_FALSE(app->bottomMenu().open());
    }
}

TEST_F(DayList, ADayWhoseSegmentsAreAllSetIsNotOfferedEvenWithoutItsOtherPages)
{
    DiarySetup d;
    seedDiary(d);
    setup = d;
    seedDay(1, 1, kAllSet);                                           // no symptoms, split or comment
    // Day 2 is the mirror of day 1: every other page is filled in, but one segment is none. It
    // stays on the list and day 1 does not, so the segments alone decide.
    seedDay(1, 2, kOneNotSet, QString("3,2,1"), QString("20,20,20,20"), QString("a comment"));
    onDay(3);
    start();
    DayFlowScreen *s = recording();
    EXPECT_EQ(days(*s), (std::vector<int>{2, 3}));
}

// --- labels and titles follow the calendar

TEST_F(DayList, DayLabelsFollowTheCalendar)
{
    struct Case {
        const char *name;
        QDateTime start;
        int day;
        QString label;
    };
    // A day's date is the start's date plus its number less one: Wednesday 31 January and day 2
    // give Thursday 1 February. The hour of the start plays no part: a diary begun at 23:30 on 26
    // October has used up day 1 by midnight, so day 3 is the 28th.
    const std::vector<Case> cases = {
        {"month end", at(2024, 1, 31, 14, 0), 2, "Thursday 1 February"},
        {"leap day", at(2024, 2, 28, 9, 0), 2, "Thursday 29 February"},
        {"year end", at(2024, 12, 31, 20, 0), 2, "Wednesday 1 January"},
        // London: the clocks go back on 27 October 2024 and forward on 31 March 2024. A day of
        // 25 or 23 hours must not shift any label.
        {"clocks go back", at(2024, 10, 26, 23, 30), 3, "Monday 28 October"},
        {"clocks go forward", at(2024, 3, 30, 0, 30), 3, "Monday 1 April"},
        {"start day", at(2025, 3, 4, 10, 0), 1, "Tuesday 4 March"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        freshFolder();
        DiarySetup d;
        d.start = c.start;
        begin(d, c.day);
        // The editing screen lists every day up to the current one, so its last button is the day
        // under test.
        DayFlowScreen *s = editing();
        ASSERT_EQ(int(s->dayButtons().size()), c.day);
        EXPECT_EQ(labels(*s).back(), c.label);
        // The button and the free functions must agree, as both are held to the same text.
        EXPECT_EQ(dayLabel(dateOfDay(c.start, c.day)), c.label);
    }
}

TEST_F(DayList, TheCurrentDaysTitleCarriesItsTimeOnTheRecordingScreenOnly)
{
    DiarySetup d;
    d.start = at(2025, 3, 1, 8, 0);
    seedDiary(d);
    setup = d;
    clock.set(at(2025, 3, 3, 9, 5));   // day 3
    start();

    DayFlowScreen *s = recording();
    s->dayPressed(3);
    // The time needs both conditions, the current day and the recording screen. The two choices
    // below each take one of them away.
    EXPECT_EQ(s->titleDate(), "9:05 Monday 3 March");

    s = recording();
    s->dayPressed(2);
    EXPECT_EQ(s->titleDate(), "Sunday 2 March");

    s = editing();
    s->dayPressed(3);
    EXPECT_EQ(s->titleDate(), "Monday 3 March");

    // The hour has no leading zero but the minutes do, and midnight is 0:00.
    EXPECT_EQ(currentDayTitle(at(2025, 12, 31, 23, 59)), "23:59 Wednesday 31 December");
    EXPECT_EQ(currentDayTitle(at(2025, 1, 5, 0, 0)), "0:00 Sunday 5 January");
}

TEST_F(DayList, TheTitleKeepsTheMomentTheScreenWasEntered)
{
    DiarySetup d;
    d.start = at(2025, 3, 1, 8, 0);
    seedDiary(d);
    setup = d;
    clock.set(at(2025, 3, 3, 9, 5));
    start();
    DayFlowScreen *s = recording();
    // The clock moves on 35 minutes between entering the screen and choosing the day. A title
    // built from the clock at the press would read 9:40.
    clock.set(at(2025, 3, 3, 9, 40));
    s->dayPressed(3);
    EXPECT_EQ(s->titleDate(), "9:05 Monday 3 March");
}

// --- the editing screen

TEST_F(DayList, EditingOffersEveryDaySoFarButNeverPastTheDiary)
{
    struct Case {
        int weeks, today, last;
    };
    // Four weeks end at day 28. On that day editing still offers the last day, and on day 30 the
    // list stops at 28.
    for (const Case &c : std::vector<Case>{{2, 1, 1}, {4, 12, 12}, {4, 28, 28}, {4, 30, 28}}) {
        SCOPED_TRACE(c.today);
        freshFolder();
        DiarySetup d;
        d.weeks = c.weeks;
        begin(d, c.today);
        seedDay(1, 1, kAllSet);   // recorded or not, every day is offered
        DayFlowScreen *s = editing();
        EXPECT_EQ(s->dayListState(), DayListState::AllDays);
        ASSERT_EQ(int(days(*s).size()), c.last);
        EXPECT_EQ(days(*s).front(), 1);
        EXPECT_EQ(days(*s).back(), c.last);
        EXPECT_EQ(s->listTitleElement(), "editDateTitle");
        EXPECT_EQ(s->finishText(), "Finished");
    }
}

TEST_F(DayList, TheRecordingScreensOwnTextsAndButton)
{
    begin({}, 2);
    DayFlowScreen *s = recording();
    EXPECT_EQ(s->listTitleElement(), "continueTitle2");
    EXPECT_EQ(s->continueText(), "Days listed below are not yet completed for the current diary. "
                                 "Please select which you would like to update.");
    EXPECT_EQ(s->finishText(), "Complete");
}

// --- the menu

TEST_F(DayList, TheMenuShowsWithTheListAndGoesWhenADayIsChosen)
{
    begin({}, 2);
    DayFlowScreen *s = recording();
    EXPECT_EQ(s->ownMenuItem(), Destination::Diary);
    ASSERT_TRUE(app->bottomMenu().shown());
    app->bottomMenu().menuButtonPressed();
    app->bottomMenu().itemPressed("menu_diary");   // its own item does nothing
    // The same pointer shows that no new screen was built in its place.
    EXPECT_EQ(screen<DayFlowScreen>(), s);
    // Choosing a day with the menu open takes the items, the bar and the button away.
    s->dayPressed(1);
    EXPECT_FALSE(app->bottomMenu().shown());
    EXPECT_FALSE(app->state.menuOpen);
    EXPECT_EQ(app->state.selectedDayNumber, 1);
    EXPECT_EQ(s->currentPage(), DayFlowScreen::Page::Activity);
    // A day that is not on the list does nothing.
    s = recording();
    // Today is day 2, so day 7 has no button. A fresh screen is needed for this, as the first one
    // has already left its list.
    s->dayPressed(7);
    EXPECT_EQ(s->currentPage(), DayFlowScreen::Page::Days);
}

TEST_F(DayList, EditingsOwnItemDoesNothingAndTheDiaryItemLeadsToRecording)
{
    begin({}, 2);
    DayFlowScreen *s = editing();
    EXPECT_EQ(s->ownMenuItem(), Destination::EditDate);
    app->bottomMenu().menuButtonPressed();
    app->bottomMenu().itemPressed("menu_edit_date");
    EXPECT_EQ(screen<DayFlowScreen>(), s);
    app->bottomMenu().itemPressed("menu_diary");
    // The screen being left has the same class as the one being entered, so its pending deletion
    // is run before looking the new one up. The old pointer s must not be used from here on.
    flushDeletes();
    DayFlowScreen *rec = screen<DayFlowScreen>();
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->listTitleElement(), "continueTitle2");
    EXPECT_TRUE(app->bottomMenu().shown());
    EXPECT_FALSE(app->bottomMenu().open());
    // The new screen came up with the menu closed, so it is opened again before an item is
    // pressed.
    app->bottomMenu().menuButtonPressed();
    app->bottomMenu().itemPressed("menu_home");
    flushDeletes();
    EXPECT_NE(screen<HomeScreen>(), nullptr);
}

TEST_F(DayList, EnteringWorksOutTheDayNumberAgain)
{
    begin({}, 1);
    EXPECT_EQ(app->state.dayNumber, 1);
    // Moving the clock is not enough by itself: the number is worked out when a screen is entered,
    // which recording() does next.
    onDay(4);
    DayFlowScreen *s = recording();
    EXPECT_EQ(app->state.dayNumber, 4);
    EXPECT_EQ(days(*s), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(app->state.todays_date, clock.now());
}
