// The pages of one day (activity, symptoms, energy domains, comments) and what they store.
#include "tests/recording/DayFlowFixture.h"

#include "app/HomeScreen.h"
#include "storage/Encodings.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QSignalSpy>

using namespace vaylo;
using namespace vaylo::test;

namespace {

// With a count of 0 the first level is not used, so this is none 48 times over, the text stored
// for a day on which nothing was painted.
const QString kNone48 = segmentsOf(0, "none", "none");

// An unset circle is "default" here but "none" in the stored text, so the two lists cannot be
// compared directly.
QStringList states(const ActivityPage &p)
{
    return p.circleStates();
}

} // namespace

// The helpers build on one another and move with the user's own buttons, so each step saves the
// page it leaves. A test that starts from toSymptoms() already has a record with segments, and one
// that starts from toComments() has stored scores too. They go through the recording screen, so
// the day must still be on its list: a day seeded for them needs at least one segment not set.
class DayPages : public DayFlowFixture {
protected:
    // The recording screen on `today`, with day `day` opened.
    DayFlowScreen *openDay(int day)
    {
        DayFlowScreen *s = recording();
        s->dayPressed(day);
        // ASSERT_EQ returns from the function it stands in without a value, which a function
        // returning a pointer does not allow. Inside the lambda it compiles, but a failure ends
        // the lambda alone and the screen is still returned.
        [&] { ASSERT_EQ(s->currentPage(), DayFlowScreen::Page::Activity); }();
        return s;
    }
    DayFlowScreen *toSymptoms(int day)
    {
        DayFlowScreen *s = openDay(day);
        s->nextPressed01();
        EXPECT_EQ(s->currentPage(), DayFlowScreen::Page::Symptoms);
        return s;
    }
    DayFlowScreen *toEnergy(int day)
    {
        // This has to be set before the scores are saved, because nextPressed02() chooses the
        // following page by it.
        app->state.saveEnergyDomain = true;
        DayFlowScreen *s = toSymptoms(day);
        s->nextPressed02();
        EXPECT_EQ(s->currentPage(), DayFlowScreen::Page::Energy);
        return s;
    }
    DayFlowScreen *toComments(int day)
    {
        // This path needs the energy option to be off; with it on, the press below would lead to
        // the energy page and the check would fail.
        DayFlowScreen *s = toSymptoms(day);
        s->nextPressed02();
        EXPECT_EQ(s->currentPage(), DayFlowScreen::Page::Comments);
        return s;
    }
};

// --- activity page

TEST_F(DayPages, ANewDayOpensUnsetAndIsInsertedOnceThenUpdated)
{
    begin({}, 2);
    DayFlowScreen *s = openDay(2);
    ActivityPage *page = s->activity();
    // The flag tells whether a record was found when the day was opened. It is false for a new
    // day, true on reopening a stored one, and false again after each save of the activity page.
    EXPECT_FALSE(app->state.selectedDayHasData);
    EXPECT_EQ(states(*page), QStringList(48, "default"));
    EXPECT_EQ(page->activeButton(), "none");
    s->nextPressed01();
    EXPECT_FALSE(app->state.selectedDayHasData);
    auto r = record(2);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->segments, kNone48);
    EXPECT_EQ(r->dayComplete, "no");
    // The first save fills the segments and the completion flag. The other columns stay null until
    // their own pages are saved, which is different from a stored row of zeros.
    EXPECT_FALSE(r->symptoms);
    EXPECT_FALSE(r->energyDomains);
    EXPECT_FALSE(r->comments);
    EXPECT_EQ(days(*recording()), (std::vector<int>{1, 2}));   // still to record

    // Opened again, it shows what is stored and updates that one record.
    s = openDay(2);
    EXPECT_TRUE(app->state.selectedDayHasData);
    paintAll(*s->activity(), "sleep");
    s->activity()->levelPressed("high");
    // Circle 20, the half hour from 10:00, was already painted with sleep. The later level
    // replaces it, leaving 47 segments of sleep and one of high.
    s->activity()->circlePressed(20);
    s->nextPressed01();
    EXPECT_FALSE(app->state.selectedDayHasData);
    const auto all = records(2);
    ASSERT_EQ(all.size(), 1u);
    // One record with the same id means that the second save updated the row and did not put
    // another beside it.
    EXPECT_EQ(all[0].id, r->id);
    QStringList expected(48, "sleep");
    expected[20] = "high";
    EXPECT_EQ(all[0].segments, expected.join(','));
    EXPECT_EQ(all[0].dayComplete, "yes");
    EXPECT_EQ(days(*recording()), (std::vector<int>{1}));

    // Day 1 must open unset: nothing of the levels just painted on day 2 may carry over.
    s = openDay(1);
    EXPECT_EQ(states(*s->activity()), QStringList(48, "default"));
}

TEST_F(DayPages, TheCompletionFlagFollowsTheSegmentsAtEveryWrite)
{
    begin({}, 1);
    struct Case {
        const char *name;
        int paint;   // how many segments get a level, from midnight
        const char *flag;
    };
    // Forty-seven is the nearest miss: a single unset segment at the end of the day has to keep
    // the flag at "no".
    for (const Case &c : {Case{"none set", 0, "no"}, Case{"all but the last", 47, "no"}, Case{"all", 48, "yes"}}) {
        // The connection is a temporary that closes at the end of this statement, before the app
        // opens the day and writes to the same file.
        SCOPED_TRACE(c.name);
        // Painting only adds levels, so each case starts on a day without a record.
        SQLite::Database(paths.databaseFile().toStdString(), SQLite::OPEN_READWRITE).exec("DELETE FROM vaylo_diary_data");
        DayFlowScreen *s = editing();
        s->dayPressed(1);
        s->activity()->levelPressed("rest");
        for (int i = 0; i < c.paint; ++i)
            s->activity()->circlePressed(i);
        s->nextPressed01();
        ASSERT_TRUE(record(1));
        EXPECT_EQ(record(1)->dayComplete, c.flag);
    }
}

TEST_F(DayPages, TapsPaintOnlyOnceALevelIsChosenAndTheLastLevelStays)
{
    begin({}, 1);
    DayFlowScreen *s = openDay(1);
    ActivityPage *page = s->activity();
    page->circlePressed(5);
    page->strokeStarted(page->circleCentre(0).x(), page->circleCentre(0).y());
    // A stroke along the whole morning row would touch twelve circles, so a page that painted
    // without a level would show it clearly.
    page->strokeMoved(page->circleCentre(22).x(), page->circleCentre(22).y());
    page->strokeEnded();
    EXPECT_EQ(states(*page), QStringList(48, "default"));
    page->levelPressed("none");   // not a level button
    page->circlePressed(5);
    EXPECT_EQ(states(*page)[5], "default");

    page->levelPressed("low");
    EXPECT_EQ(page->activeButton(), "low");
    page->circlePressed(5);
    page->levelPressed("medium");
    // A second tap with another level replaces the first; it neither clears the circle nor is
    // ignored.
    page->circlePressed(5);
    EXPECT_EQ(states(*page)[5], "medium");
    // Segment 5 is the second half of hour 2, as 5 / 2 is 2 with 1 left over. The spoken name
    // carries the level too, and "not set" where the state is "default".
    EXPECT_EQ(page->circleNames()[5], "02:30 to 03:00, medium");
    EXPECT_EQ(page->circleNames()[19], "09:30 to 10:00, not set");
    EXPECT_EQ(page->circleNames()[47], "23:30 to 24:00, not set");
}

TEST_F(DayPages, AStrokePaintsEveryCircleItPassesAndATapExactlyOne)
{
    begin({}, 1);
    DayFlowScreen *s = openDay(1);
    ActivityPage *page = s->activity();
    page->levelPressed("sleep");

    // A tap: press and release on circle 9.
    const QPointF c9 = page->circleCentre(9);
    page->strokeStarted(c9.x(), c9.y());
    // There is no move between press and release, so the circle must be painted by the press
    // itself.
    page->strokeEnded();
    QStringList expected(48, "default");
    expected[9] = "sleep";
    EXPECT_EQ(states(*page), expected);

    // One quick move along the afternoon's upper row, 13:00 to 18:00: six circles.
    const QPointF from = page->circleCentre(26), to = page->circleCentre(36);
    // The press paints 26 and the move the other five. The numbers go up in twos because the odd
    // ones are the second halves, which lie in the row below.
    page->strokeStarted(from.x(), from.y());
    page->strokeMoved(to.x(), to.y());
    page->strokeEnded();
    for (int i : {26, 28, 30, 32, 34, 36})
        expected[i] = "sleep";
    EXPECT_EQ(states(*page), expected);

    // A move after the release paints nothing.
    page->strokeMoved(page->circleCentre(47).x(), page->circleCentre(47).y());
    EXPECT_EQ(states(*page), expected);

    s->nextPressed01();
    // Index 30 is 15:00 to 15:30, one of the circles the stroke passed between its two reported
    // points, so it was stored as well as shown.
    EXPECT_EQ(encodings::parseSegments(record(1)->segments)[30], Level::Sleep);
}

TEST_F(DayPages, ANarrowPageReflowsTheCirclesAndAStrokeFollowsTheWindowTurning)
{
    begin({}, 1);
    DayFlowScreen *s = openDay(1);
    ActivityPage *page = s->activity();
    // The spy counts changes of arrangement: one each for 328, 688 and back to 0 make three, and
    // setting 0 a second time adds none.
    QSignalSpy moved(page, &ActivityPage::arrangementChanged);
    page->levelPressed("rest");

    // A phone upright: four blocks of six hours; a stroke down the first column, in pixels of the
    // narrow page, paints the first half of 00:00, 06:00, 12:00 and 18:00 and their second halves.
    page->setNarrowWidth(328);
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(page->hoursPerBlock(), 6);
    EXPECT_EQ(page->circleCentres().size(), 48);
    EXPECT_EQ(page->circleCentres()[12].toPointF(), page->circleCentre(12));
    // Six hours make blocks of 12 segments, so 37 is in the fourth block (37 / 12 is 3) and in its
    // first column, lower row. The straight line from 0 to 37 therefore meets two circles in each
    // of the four blocks.
    const QPointF top = page->circleCentre(0), bottom = page->circleCentre(37);
    page->strokeStarted(top.x(), top.y());
    page->strokeMoved(bottom.x(), bottom.y());
    QStringList expected(48, "default");
    for (int i : {0, 1, 12, 13, 24, 25, 36, 37})
        expected[i] = "rest";
    EXPECT_EQ(states(*page), expected);

    // Turned sideways with the finger still down: the page is two blocks of twelve hours now,
    // the circles keep their levels, and the old stroke paints nothing in the new places.
    page->setNarrowWidth(688);
    EXPECT_EQ(page->hoursPerBlock(), 12);
    // The stroke was not released before the turn. Had it lived on, this move would have painted a
    // line across circles that the finger never touched in their new places.
    page->strokeMoved(page->circleCentre(46).x(), page->circleCentre(46).y());
    EXPECT_EQ(states(*page), expected);
    // A new stroke along the afternoon's lower row, right to left.
    page->strokeStarted(page->circleCentre(47).x(), page->circleCentre(47).y());
    // Going left along the lower row the numbers fall by two: 47, 45, 43, 41.
    page->strokeMoved(page->circleCentre(41).x(), page->circleCentre(41).y());
    page->strokeEnded();
    for (int i : {47, 45, 43, 41})
        expected[i] = "rest";
    EXPECT_EQ(states(*page), expected);

    // Back to the wide design: the design's own points again.
    page->setNarrowWidth(0);
    // Segment 24 is noon, the first circle of the second block, so it shows both the design's left
    // edge and its distance between blocks.
    EXPECT_EQ(page->circleCentre(24), QPointF(199, 390 + 362));
    EXPECT_EQ(moved.count(), 3);
    page->setNarrowWidth(0);
    EXPECT_EQ(moved.count(), 3);
}

TEST_F(DayPages, StoredSegmentsThatDoNotParseShowWhatCanBeReadAndStayAsStored)
{
    begin({}, 2);
    const QString short47 = QStringList(47, "low").join(',');   // one level short
    seedDay(1, 1, short47);
    // "walking" is not a level, so this day has ten readable segments followed by 38 that are not.
    seedDay(1, 2, segmentsOf(10, "sleep", "walking"));
    DayFlowScreen *s = editing();
    s->dayPressed(1);
    QStringList expected(47, "low");
    expected << "default";
    EXPECT_EQ(states(*s->activity()), expected);
    s->nextPressed01();
    ASSERT_EQ(records(1).size(), 1u);
    // Nothing was painted, so the save must leave the text as it was. Writing the page's 48 states
    // would have added an entry to the 47 stored.
    EXPECT_EQ(record(1)->segments, short47);

    s = editing();
    s->dayPressed(2);
    // One bad word does not spoil the day: the segments that can be read are shown, and each of
    // the others appears as not set.
    expected = QStringList(48, "default");
    for (int i = 0; i < 10; ++i)
        expected[i] = "sleep";
    EXPECT_EQ(states(*s->activity()), expected);
}

// --- symptoms page

TEST_F(DayPages, UntouchedSlidersStoreZeroForEverySymptomInListOrder)
{
    DiarySetup d;
    d.symptoms = {"Exhaustion", "PENE", "Joint Pain", "Headache"};
    begin(d, 1);
    DayFlowScreen *s = toSymptoms(1);
    ASSERT_EQ(s->symptoms()->sliders().size(), 4);
    EXPECT_EQ(s->symptoms()->sliders()[2]->label(), "Joint Pain");
    EXPECT_EQ(s->symptoms()->sliders()[3]->text(), "0");
    // The places for the scores are 53 apart, so 159 is the place for 3. It is given to the second
    // slider and has to come out second in the stored text.
    s->symptoms()->sliders()[1]->release(159);
    s->nextPressed02();
    EXPECT_EQ(record(1)->symptoms, "0,3,0,0");
    EXPECT_EQ(s->currentPage(), DayFlowScreen::Page::Comments);
}

TEST_F(DayPages, SymptomBandEdgesPickTheScoreAndItsSnapPlace)
{
    begin({}, 1);
    DayFlowScreen *s = toSymptoms(1);
    SnapSlider *exhaustion = s->symptoms()->sliders()[0];
    struct Case {
        double offset;
        const char *score;
        double snap;
    };
    // A score's place is 53 times the score, so 7 sits at 371, and its band runs from 347 to just
    // below 400. The limits are not plain rounding: 26.9 is nearer to 53 than to 0 and still gives
    // 0, as the band for 1 starts at 27. A release past the end of the track, such as 900, gives
    // 10.
    const std::vector<Case> cases = {
        {0, "0", 0},     {26, "0", 0},     {26.9, "0", 0},   {27, "1", 53},    {80, "1", 53},
        {81, "2", 106},  {134, "2", 106},  {135, "3", 159},  {187, "3", 159},  {188, "4", 212},
        {241, "5", 265}, {294, "6", 318},  {347, "7", 371},  {399, "7", 371},  {400, "8", 424},
        {453, "9", 477}, {505.9, "9", 477}, {506, "10", 530}, {565, "10", 530}, {900, "10", 530},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.offset);
        exhaustion->release(c.offset);
        EXPECT_EQ(exhaustion->text(), c.score);
        EXPECT_EQ(exhaustion->offset(), c.snap);
    }
    // Column 0's track starts at 183, column 1's 1030 further on.
    EXPECT_EQ(exhaustion->trackStart(), 183);
    // The slider was last released at 900, so 10 is what the save finds, with the two untouched
    // symptoms at 0.
    s->nextPressed02();
    EXPECT_EQ(record(1)->symptoms, "10,0,0");
}

TEST_F(DayPages, MoreThanEightSymptomsNeedASecondPressThatSavesBothGroups)
{
    const QStringList nine = {"Exhaustion", "PENE", "A", "B", "C", "D", "E", "F", "Ninth"};
    struct Case {
        int count;
        int pressesToSave;
    };
    // Eight fills the first group, nine puts a single symptom in the second, and sixteen fills
    // both.
    for (const Case &c : {Case{8, 1}, Case{9, 2}, Case{16, 2}}) {
        SCOPED_TRACE(c.count);
        freshFolder();
        DiarySetup d;
        d.symptoms.clear();
        for (int i = 0; i < c.count; ++i)
            d.symptoms << (i < nine.size() ? nine[i] : QStringLiteral("Own %1").arg(i));
        begin(d, 1);
        DayFlowScreen *s = toSymptoms(1);
        SymptomsPage *page = s->symptoms();
        ASSERT_EQ(page->sliders().size(), c.count);
        // This score is set in the first group before the holder moves. It must still be there
        // when the second press saves everything.
        page->sliders()[0]->release(530);
        EXPECT_EQ(page->holderX(), 0);
        EXPECT_EQ(page->moreToCome(), c.pressesToSave == 2);
        if (c.pressesToSave == 2) {
            // The ninth slider opens column 2, at 183 + 2 * 1030 = 2243 within the holder. Once
            // the holder stands at -2060 it appears at 183, just where column 0 was.
            EXPECT_EQ(page->sliders()[8]->trackStart(), 183 + 2 * 1030);
            s->nextPressed02();
            EXPECT_EQ(s->currentPage(), DayFlowScreen::Page::Symptoms);
            EXPECT_EQ(page->nextPressed(), 1);
            EXPECT_EQ(page->holderX(), -2060);
            EXPECT_FALSE(page->moreToCome());
            // The record itself exists since the activity page was saved, so it is the symptoms
            // column that has to be null here.
            EXPECT_FALSE(record(1)->symptoms);   // nothing written yet
            page->sliders()[8]->release(53);
        }
        // With up to eight symptoms this is the first press, otherwise the second. Either way it
        // is the one that writes all the scores and moves on.
        s->nextPressed02();
        EXPECT_EQ(s->currentPage(), DayFlowScreen::Page::Comments);
        QStringList expected(c.count, "0");
        expected[0] = "10";
        if (c.pressesToSave == 2)
            expected[8] = "1";
        EXPECT_EQ(record(1)->symptoms, expected.join(','));
    }
}

TEST_F(DayPages, AReopenedDayShowsItsStoredScoresAndWritesThemBackUnchanged)
{
    begin({}, 2);
    seedDay(1, 1, segmentsOf(48, "low", "low"), QString("7,0,10"));
    seedDay(1, 2, segmentsOf(48, "low", "low"), QString("x,4"));   // damaged: a word, one short
    DayFlowScreen *s = editing();
    s->dayPressed(1);
    s->nextPressed01();
    const auto &sl = s->symptoms()->sliders();
    EXPECT_EQ(sl[0]->text(), "7");
    // A stored score is turned back into its place on the track: 7 * 53 = 371 and 10 * 53 = 530.
    EXPECT_EQ(sl[0]->offset(), 371);
    EXPECT_EQ(sl[1]->offset(), 0);
    EXPECT_EQ(sl[2]->offset(), 530);
    s->nextPressed02();
    EXPECT_EQ(record(1)->symptoms, "7,0,10");

    s = editing();
    s->dayPressed(2);
    s->nextPressed01();
    // The unreadable first entry and the missing third each become 0, while the 4 keeps its
    // position and is not moved to the front.
    EXPECT_EQ(s->symptoms()->scoresText(), "0,4,0");
}

TEST_F(DayPages, TheEnergyPageFollowsTheOptionAsItIsWhenTheScoresAreSaved)
{
    DiarySetup d;
    d.energyDomains = false;
    begin(d, 1);
    DayFlowScreen *s = toSymptoms(1);
    app->state.saveEnergyDomain = true;   // changed on the settings page meanwhile
    s->nextPressed02();
    EXPECT_EQ(s->currentPage(), DayFlowScreen::Page::Energy);
    s->nextPressedEnergy();
    // The sliders were not touched, yet passing the page stores four zeros, not null.
    EXPECT_EQ(record(1)->energyDomains, "0,0,0,0");

    app->state.saveEnergyDomain = false;
    // Day 1 can be opened here again because none of its segments is set, so the recording screen
    // still lists it.
    s = toSymptoms(1);
    s->nextPressed02();
    EXPECT_EQ(s->currentPage(), DayFlowScreen::Page::Comments);
    EXPECT_EQ(record(1)->energyDomains, "0,0,0,0");   // left as it was
}

// --- energy domains page

TEST_F(DayPages, EachDomainCanTakeOnlyWhatTheOtherThreeLeave)
{
    begin({}, 1);
    DayFlowScreen *s = toEnergy(1);
    const auto &sl = s->energy()->sliders();
    EXPECT_EQ(sl[0]->label(), "Cognitive Energy");
    EXPECT_EQ(sl[3]->label(), "Social Energy");
    for (SnapSlider *x : sl) {
        EXPECT_EQ(x->text(), "0%");
        EXPECT_EQ(x->trackStart(), 475);
        EXPECT_EQ(x->dragLimit(), 1000);
    }

    // The track has 10 units for each percent, so 600 is 60. That leaves 40 for the other three
    // together, and the release at 1000 below is cut to 400.
    sl[0]->release(600);
    sl[1]->release(1000);   // only 40 is left
    EXPECT_EQ(sl[1]->text(), "40%");
    EXPECT_EQ(sl[2]->dragLimit(), 0);
    EXPECT_EQ(sl[3]->dragLimit(), 0);
    sl[2]->release(500);
    EXPECT_EQ(sl[2]->text(), "0%");
    // The step buttons go through the same limit as a drag: with 60 and 40 given out, there is
    // nothing left to step up to.
    sl[3]->stepUp();   // through accessibility too
    EXPECT_EQ(sl[3]->value(), 0);

    sl[0]->release(300);   // cognitive down to 30 frees room for physical, 70 in all
    sl[1]->release(0);
    // The limit is 100 less what the other three hold, here 30 + 0 + 0, which leaves 70 or 700
    // units.
    EXPECT_EQ(sl[1]->dragLimit(), 700);
    sl[1]->release(1000);
    EXPECT_EQ(sl[1]->text(), "70%");
    EXPECT_EQ(sl[1]->offset(), 700);
    // A slider's own value does not count against it: physical holds 70, so cognitive may stay at
    // its 30 but go no higher.
    EXPECT_EQ(sl[0]->dragLimit(), 300);

    s->nextPressedEnergy();
    EXPECT_EQ(record(1)->energyDomains, "30,70,0,0");
    EXPECT_EQ(s->currentPage(), DayFlowScreen::Page::Comments);
}

TEST_F(DayPages, EnergyReleasesSnapToTheNearestTen)
{
    begin({}, 1);
    DayFlowScreen *s = toEnergy(1);
    SnapSlider *social = s->energy()->sliders()[3];
    // Halfway goes up: 50 units are 5 percent and become 10%, while 49 fall back to 0%.
    for (auto [offset, text] : std::vector<std::pair<double, QString>>{{49, "0%"}, {50, "10%"}, {149, "10%"}, {150, "20%"},
                                                                        {949, "90%"}, {950, "100%"}, {1000, "100%"}}) {
        SCOPED_TRACE(offset);
        social->release(offset);
        EXPECT_EQ(social->text(), text);
    }
}

TEST_F(DayPages, AReopenedDayShowsItsStoredSplitAndItsLimits)
{
    begin({}, 3);
    seedDay(1, 1, segmentsOf(48, "low", "low"), QString("1,1,1"), QString("20,40,10,30"));
    // These four are fitted into 100 from left to right: 90 is kept, the second 90 is cut to the
    // 10 that remain, 35 finds nothing left, and the word counts as 0.
    seedDay(1, 2, segmentsOf(48, "low", "low"), QString("1,1,1"), QString("90,90,35,x"));   // damaged
    app->state.saveEnergyDomain = true;
    DayFlowScreen *s = editing();
    s->dayPressed(1);
    s->nextPressed01();
    s->nextPressed02();
    const auto &sl = s->energy()->sliders();
    EXPECT_EQ(sl[1]->text(), "40%");
    EXPECT_EQ(sl[1]->offset(), 400);
    // The four add up to 100: no ball can go further than it is.
    for (SnapSlider *x : sl)
        EXPECT_EQ(x->dragLimit(), x->offset());

    s = editing();
    s->dayPressed(2);
    s->nextPressed01();
    s->nextPressed02();
    EXPECT_EQ(s->energy()->split(), (std::array<int, 4>{90, 10, 0, 0}));
}

// --- comments page and comment box

TEST_F(DayPages, ThePlaceholderShowsAndIsNeverStored)
{
    begin({}, 1);
    DayFlowScreen *s = toComments(1);
    CommentBox *box = s->commentBox();
    ASSERT_TRUE(box->connected());
    EXPECT_EQ(box->text(), "Enter comments here.");
    EXPECT_TRUE(box->showingPlaceholder());
    EXPECT_EQ(box->saveLabel(), "SAVE");

    box->savePressed();   // the placeholder
    EXPECT_EQ(box->saveLabel(), "SAVE");
    // Taking the focus clears the placeholder so that typing starts in an empty input, and leaving
    // it empty brings the placeholder back.
    box->focusGained();
    EXPECT_EQ(box->text(), "");
    box->savePressed();   // empty
    EXPECT_EQ(box->saveLabel(), "SAVE");
    box->focusLost();
    EXPECT_EQ(box->text(), "Enter comments here.");
    box->focusGained();
    // The placeholder is recognised by its words, so the same sentence typed by hand is not saved
    // either.
    box->setText("Enter comments here.");   // typed word for word
    box->savePressed();
    EXPECT_EQ(box->saveLabel(), "SAVE");
    EXPECT_FALSE(record(1)->comments);
}

TEST_F(DayPages, WritingCarriedIntoAnotherInputIsKeptWhenThatOneTakesTheFocus)
{
    // The window turned while writing: the input went away without losing its focus, and the new
    // one takes the focus over the text typed so far.
    begin({}, 1);
    CommentBox *box = toComments(1)->commentBox();
    box->focusGained();
    box->setText("Slept bad");
    // A second gain of focus with no loss in between must clear the placeholder alone, not words
    // the user has typed.
    box->focusGained();
    EXPECT_EQ(box->text(), "Slept bad");
    box->setText("Slept badly");
    box->focusLost();
    EXPECT_EQ(box->text(), "Slept badly");
    box->savePressed();
    EXPECT_EQ(record(1)->comments, "Slept badly");
}

TEST_F(DayPages, SaveWritesTheTextForTheChosenDayAndWritesAgainWhenPressedAgain)
{
    begin({}, 3);
    // Today is day 3 and the chosen day is 1, so a save that used the current day would write to
    // the wrong record. The last check makes sure that day 3 still has none.
    DayFlowScreen *s = toComments(1);   // not the current day
    CommentBox *box = s->commentBox();
    box->focusGained();
    box->setText("Slept badly");
    box->savePressed();
    EXPECT_EQ(box->saveLabel(), "SAVED");
    EXPECT_EQ(record(1)->comments, "Slept badly");
    box->setText("Slept badly, better by noon");
    // The label does not go back to SAVE while typing goes on, so SAVED does not mean that the
    // latest words are stored. The button keeps working and writes them at the next press.
    EXPECT_EQ(box->saveLabel(), "SAVED");
    box->savePressed();
    EXPECT_EQ(record(1)->comments, "Slept badly, better by noon");
    EXPECT_FALSE(record(3));
}

TEST_F(DayPages, AnEmptiedInputBringsBackTheLastTextAndAStoredCommentStays)
{
    begin({}, 1);
    // The last segment is none so that the recording screen still lists the day, which
    // toComments() needs.
    seedDay(1, 1, segmentsOf(47, "low", "none"), QString("1,1,1"), std::nullopt, QString("Stored words"));
    DayFlowScreen *s = toComments(1);
    CommentBox *box = s->commentBox();
    EXPECT_EQ(box->text(), "Stored words");
    box->focusGained();
    EXPECT_EQ(box->text(), "Stored words");
    box->setText("");
    box->savePressed();   // an empty text is not written and not taken as the box's text
    box->focusLost();
    EXPECT_EQ(box->text(), "Stored words");
    box->focusGained();
    box->setText("New words");
    // Losing the focus makes these words the box's text without storing them. Emptying the input
    // afterwards brings back "New words" and not the stored comment, which the database still
    // holds unchanged.
    box->focusLost();
    box->focusGained();
    box->setText("");
    box->focusLost();
    EXPECT_EQ(box->text(), "New words");
    EXPECT_EQ(record(1)->comments, "Stored words");
}

TEST_F(DayPages, CompleteGoesHomeWithoutWritingTheComment)
{
    begin({}, 1);
    seedDay(1, 1, segmentsOf(47, "low", "none"), std::nullopt, std::nullopt, QString("Before"));
    DayFlowScreen *s = toComments(1);
    s->commentBox()->focusGained();
    s->commentBox()->setText("Typed, not saved");
    // Leaving does not save the comment; savePressed() is what writes it. The words typed are lost
    // and the earlier comment stays.
    s->completePressed();
    flushDeletes();
    EXPECT_NE(screen<HomeScreen>(), nullptr);
    EXPECT_TRUE(app->bottomMenu().shown());
    EXPECT_FALSE(app->state.selectedDayHasData);
    EXPECT_EQ(record(1)->comments, "Before");
}

// --- the editing flow

TEST_F(DayPages, EditingADayWithoutARecordCreatesItAndFinishedGoesHome)
{
    DiarySetup d;
    d.weeks = 2;
    d.energyDomains = true;
    begin(d, 14);   // the last day: the recording screen shows the diary as complete
    EXPECT_EQ(recording()->dayListState(), DayListState::DiaryComplete);
    // The recording screen offers no days on day 14, so editing is the way to fill in the last
    // one.
    DayFlowScreen *s = editing();
    s->dayPressed(14);
    EXPECT_FALSE(app->bottomMenu().shown());
    EXPECT_EQ(states(*s->activity()), QStringList(48, "default"));
    paintAll(*s->activity(), "rest");
    s->nextPressed01();
    s->symptoms()->sliders()[0]->release(106);
    s->nextPressed02();
    // The third slider at 500 is 50 percent, so the stored split has its 50 in third place.
    s->energy()->sliders()[2]->release(500);
    s->nextPressedEnergy();
    s->commentBox()->focusGained();
    s->commentBox()->setText("Last day");
    s->commentBox()->savePressed();
    EXPECT_EQ(s->finishText(), "Finished");
    s->completePressed();
    flushDeletes();
    EXPECT_NE(screen<HomeScreen>(), nullptr);

    const auto r = record(14);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->segments, segmentsOf(48, "rest", "rest"));
    EXPECT_EQ(r->dayComplete, "yes");
    EXPECT_EQ(r->symptoms, "2,0,0");
    EXPECT_EQ(r->energyDomains, "0,0,50,0");
    EXPECT_EQ(r->comments, "Last day");
}

TEST_F(DayPages, EditingCompletesADaySoRecordingStopsOfferingIt)
{
    begin({}, 2);
    seedDay(1, 1, segmentsOf(47, "low", "none"), QString("4,4,4"), std::nullopt, QString("kept"));
    EXPECT_EQ(days(*recording()), (std::vector<int>{1, 2}));
    DayFlowScreen *s = editing();
    s->dayPressed(1);
    s->activity()->levelPressed("sleep");
    // Segment 47 was the one missing, so this single tap turns the flag to "yes" and takes the day
    // off the recording list.
    s->activity()->circlePressed(47);
    s->nextPressed01();
    const auto r = record(1);
    EXPECT_EQ(r->dayComplete, "yes");
    EXPECT_EQ(r->symptoms, "4,4,4");   // the later pages were not saved yet
    EXPECT_EQ(r->comments, "kept");
    EXPECT_EQ(days(*recording()), (std::vector<int>{2}));
}

// --- failed writes

TEST_F(DayPages, AWriteThatFailsKeepsTheUserOnThePageWithWhatTheyEntered)
{
    DiarySetup d;
    d.energyDomains = true;
    begin(d, 2);
    // Every column is filled, so a failed write has an old value to spoil and the values read back
    // into before can be dereferenced when the day is restored.
    seedDay(1, 1, segmentsOf(48, "low", "low"), QString("1,2,3"), QString("10,10,10,10"), QString("old"));
    const auto before = record(1);

    struct Case {
        const char *name;
        DayFlowScreen::Page page;
        std::function<void(DayFlowScreen &)> enter;   // what the user put on the page
        std::function<void(DayFlowScreen &)> press;
        std::function<void(DayFlowScreen &)> stillThere;
    };
    // Each enter changes a single part of the page where it can, so that stillThere also shows the
    // untouched neighbours. In the energy case 700 is exactly what three domains at 10 leave free,
    // so it is not cut.
    const std::vector<Case> cases = {
        {"activity (update)", DayFlowScreen::Page::Activity,
         [](DayFlowScreen &s) { paintAll(*s.activity(), "high"); }, [](DayFlowScreen &s) { s.nextPressed01(); },
         [](DayFlowScreen &s) { EXPECT_EQ(s.activity()->circleStates(), QStringList(48, "high")); }},
        {"symptoms", DayFlowScreen::Page::Symptoms, [](DayFlowScreen &s) { s.symptoms()->sliders()[0]->release(530); },
         [](DayFlowScreen &s) { s.nextPressed02(); },
         [](DayFlowScreen &s) { EXPECT_EQ(s.symptoms()->scoresText(), "10,2,3"); }},
        {"energy", DayFlowScreen::Page::Energy, [](DayFlowScreen &s) { s.energy()->sliders()[0]->release(700); },
         [](DayFlowScreen &s) { s.nextPressedEnergy(); },
         [](DayFlowScreen &s) { EXPECT_EQ(s.energy()->split(), (std::array<int, 4>{70, 10, 10, 10})); }},
        {"comment", DayFlowScreen::Page::Comments,
         [](DayFlowScreen &s) {
             s.commentBox()->focusGained();
             s.commentBox()->setText("new words");
         },
         [](DayFlowScreen &s) { s.commentBox()->savePressed(); },
         [](DayFlowScreen &s) {
             EXPECT_EQ(s.commentBox()->text(), "new words");
             EXPECT_EQ(s.commentBox()->saveLabel(), "SAVE");
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DayFlowScreen *s = editing();
        s->dayPressed(1);
        // Each press on the way saves the page it leaves with the values it was opened with, so
        // the stored day does not change. This has to be done while writes still work, or the walk
        // would stop at the first page.
        while (s->currentPage() != c.page) {
            if (s->currentPage() == DayFlowScreen::Page::Activity)
                s->nextPressed01();
            else if (s->currentPage() == DayFlowScreen::Page::Symptoms)
                s->nextPressed02();
            else
                s->nextPressedEnergy();
        }
        c.enter(*s);
        // Refused only now, after the user's input, so the press under test is the first write to
        // fail.
        refuseDayWrites();
        c.press(*s);
        EXPECT_TRUE(app->popups().isOpen());
        EXPECT_EQ(app->popups().textElement(), "failureText");
        EXPECT_TRUE(app->popups().message().contains("not saved")) << qPrintable(app->popups().message());
        EXPECT_EQ(s->currentPage(), c.page);
        c.stillThere(*s);
        // All four columns are compared, so a write that had gone through in part would be noticed
        // too.
        EXPECT_EQ(record(1)->segments, before->segments);
        EXPECT_EQ(record(1)->symptoms, before->symptoms);
        EXPECT_EQ(record(1)->energyDomains, before->energyDomains);
        EXPECT_EQ(record(1)->comments, before->comments);
        // Once the disk is well again, the same press saves and goes on.
        allowDayWrites();
        app->popups().closePressed();
        // The same screen is pressed again without entering anything anew, so the retry has to
        // save what the page kept.
        c.press(*s);
        EXPECT_FALSE(app->popups().isOpen());
        // Saving a comment does not leave its page, so success is seen in the record. The other
        // three saves show it by moving on to another page.
        if (c.page == DayFlowScreen::Page::Comments)
            EXPECT_EQ(record(1)->comments, "new words");
        else
            EXPECT_NE(s->currentPage(), c.page);
        // Put the stored day back for the next case.
        DiaryDatabase db(paths.databaseFile());
        // The later cases count on these values: the symptoms case expects 2 and 3 beside its new
        // 10, which come from the stored 1,2,3.
        db.updateDaySegments(1, 1, before->segments, before->dayComplete);
        db.updateDaySymptoms(1, 1, *before->symptoms);
        db.updateDayEnergyDomains(1, 1, *before->energyDomains);
        db.updateDayComment(1, 1, *before->comments);
    }
}

TEST_F(DayPages, AFailedInsertLeavesNoRecordAndTheRetryInsertsOne)
{
    begin({}, 2);
    DayFlowScreen *s = openDay(2);
    s->activity()->levelPressed("rest");
    s->activity()->circlePressed(0);
    refuseDayWrites();
    s->nextPressed01();
    EXPECT_TRUE(app->popups().isOpen());
    EXPECT_EQ(s->currentPage(), DayFlowScreen::Page::Activity);
    EXPECT_TRUE(records(2).empty());
    s->nextPressed01();   // the pop-up is still open: nothing happens beneath it
    allowDayWrites();
    app->popups().closePressed();
    s->nextPressed01();
    EXPECT_EQ(s->currentPage(), DayFlowScreen::Page::Symptoms);
    // The failed attempt must not make the page believe that a record exists: an update would find
    // no row to change. One record after the retry shows that it inserted again, and only once.
    ASSERT_EQ(records(2).size(), 1u);
    EXPECT_TRUE(records(2)[0].segments.startsWith("rest,none,"));
}

TEST_F(DayPages, ADayThatCannotBeReadIsNotOpened)
{
    begin({}, 2);
    DayFlowScreen *s = recording();
    SQLite::Database raw(paths.databaseFile().toStdString(), SQLite::OPEN_READWRITE);
    // Renamed after the recording screen has built its list, which depends on the records too.
    // Without the table, the reading of the chosen day fails while the rest of the database still
    // works.
    raw.exec("ALTER TABLE vaylo_diary_data RENAME TO unreadable");
    s->dayPressed(2);
    EXPECT_TRUE(app->popups().isOpen());
    EXPECT_EQ(s->currentPage(), DayFlowScreen::Page::Days);
    // The menu normally goes when a day is opened. It has to stay here, as the user is still on
    // the list.
    EXPECT_TRUE(app->bottomMenu().shown());
    raw.exec("ALTER TABLE unreadable RENAME TO vaylo_diary_data");
    app->popups().closePressed();
    // The same screen and the same button work once the table is back, so the failed attempt left
    // nothing behind that blocks the day.
    s->dayPressed(2);
    EXPECT_EQ(s->currentPage(), DayFlowScreen::Page::Activity);
}
