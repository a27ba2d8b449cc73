// "Same as": the activity page copies the latest earlier recorded day, and only the arrow writes.
#include "tests/recording/DayFlowFixture.h"

#include "storage/Encodings.h"

using namespace vaylo;
using namespace vaylo::test;

class SameAs : public DayFlowFixture {};

TEST_F(SameAs, CopiesTheLatestEarlierRecordedDayPositionByPosition)
{
    const QString rest = segmentsOf(16, "sleep", "rest");
    const QString low = segmentsOf(14, "sleep", "low");
    struct Case {
        const char *name;
        std::vector<std::pair<int, QString>> seeded;
        int today;
        bool editing;
        int day;                 // the day opened
        QString button;          // "" when the button is not offered
        QString copied;          // the circles after the press, as stored text
    };
    // The diary begins on Tuesday 5 March.
    const Case cases[] = {
        {"no earlier record", {{3, rest}}, 3, false, 1, "", ""},
        {"the day before", {{1, low}, {2, rest}}, 3, false, 3, "Same as Wednesday 6 March", rest},
        {"over a gap of days", {{1, rest}, {2, low}}, 6, false, 6, "Same as Wednesday 6 March", low},
        {"an earlier day with damaged levels", {{1, "sleep,jumping,high"}}, 2, false, 2, "Same as Tuesday 5 March",
         "sleep,none,high," + QStringList(45, "none").join(',')},
        {"editing an old day copies the day before it, not the latest",
         {{1, rest}, {2, low}, {4, rest}, {5, rest}}, 6, true, 3, "Same as Wednesday 6 March", low},
    };
    // The damaged case is read by position: the unknown word becomes none, high stays in third
    // place, and the 45 places missing up to 48 are filled with none. The last case opens day 3
    // with days 1, 2, 4 and 5 recorded, so day 2 is the source and not day 5.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        freshFolder();
        DiarySetup d;
        seedDiary(d);
        setup = d;
        for (const auto &[day, segs] : c.seeded)
            seedDay(1, day, segs);
        onDay(c.today);
        start();
        DayFlowScreen *s = c.editing ? editing() : recording();
        s->dayPressed(c.day);
        ASSERT_EQ(s->currentPage(), DayFlowScreen::Page::Activity);
        ActivityPage &page = *s->activity();
        EXPECT_EQ(page.sameAsText(), c.button);
        // The press is made even when no button is offered, and it must then leave the circles as
        // they were. This copy is what they are compared with.
        const QString before = encodings::formatSegments(page.segments());
        page.sameAsPressed();
        EXPECT_EQ(encodings::formatSegments(page.segments()), c.button.isEmpty() ? before : c.copied);
        EXPECT_EQ(page.painted(), !c.button.isEmpty());
    }
}

TEST_F(SameAs, NothingIsWrittenUntilTheArrowAndACircleCanStillBeChanged)
{
    DiarySetup d;
    begin(d, 2);
    const QString yesterday = segmentsOf(16, "sleep", "rest");
    seedDay(1, 1, yesterday);
    DayFlowScreen *s = recording();
    s->dayPressed(2);
    ActivityPage &page = *s->activity();
    page.sameAsPressed();
    // The level is chosen first and the circle pressed next takes it. Circles count from 0, so 30
    // is the 31st entry of the stored text.
    page.levelPressed("high");
    page.circlePressed(30);
    EXPECT_FALSE(record(2));
    s->nextPressed01();
    const auto stored = record(2);
    // The lines below dereference the record, so a missing one has to end the test here.
    ASSERT_TRUE(stored);
    QStringList expected = yesterday.split(',');
    expected[30] = "high";
    EXPECT_EQ(stored->segments, expected.join(','));
    EXPECT_EQ(stored->dayComplete, "yes");
}

TEST_F(SameAs, APressThatChangesNothingLeavesAStoredDayUnwritten)
{
    DiarySetup d;
    begin(d, 3);
    const QString same = segmentsOf(16, "sleep", "rest");
    seedDay(1, 1, same);
    seedDay(1, 2, same);
    // Day 2 stored as damaged text that reads as day 1: copying changes no circle, so its bytes stay.
    {
        // The stored text now has 49 entries, and the page reads the first 48, the same as day 1.
        // The scope closes this connection before the day is opened.
        DiaryDatabase db(paths.databaseFile());
        db.updateDaySegments(1, 2, same + ",extra", "no");
    }
    DayFlowScreen *s = editing();
    s->dayPressed(2);
    s->activity()->sameAsPressed();
    EXPECT_FALSE(s->activity()->painted());
    s->nextPressed01();
    // A rewrite would show twice: the text would lose its extra entry, and a day with 48 filled
    // circles would turn from no to yes.
    EXPECT_EQ(record(2)->segments, same + ",extra");
    EXPECT_EQ(record(2)->dayComplete, "no");
}
