// The exhaustion-after-activity report on the reports screen: its lag buttons, its text
// alternative and its sentences, for a diary whose exhaustion rises two days after each busy day.
#include "tests/reports/ReportsFixture.h"

#include "screens/reports/ReportUnits.h"

using namespace vaylo;
using namespace vaylo::test;

// Checks which lag the exhaustion report opens on and what its chart text then says. The fixture
// seeds twelve days whose averages can be worked out by hand, and a static helper reads the lag
// buttons back as plain texts, either the whole row or just the selected one. Each test seeds its
// records and sets the clock before start(), then enters the reports screen, shows the report and
// presses lag buttons by index.
class ExhaustionReport : public ReportsFixture {
protected:
    // Twelve days: busy (rated 10) on days 1, 4, 7 and 10, rested (rated 2) otherwise; exhaustion
    // 8 two days after each busy day, 3 on the others. Today is day 13.
    void seedCrashDiary()
    {
        DiarySetup d;
        seedDiary(d);
        for (int n = 1; n <= 12; ++n) {
            // Busy days leave remainder 1 and the 8s remainder 0, so busy day n meets an 8 at n +
            // 2 but a 3 at n, n + 1 and n + 3. Only the two-day lag shows a rise.
            const bool busy = n % 3 == 1;
            const int exhaustion = n % 3 == 0 ? 8 : 3;
            seedDay(1, n, busy ? day({{"sleep", 16}, {"high", 32}}) : day({{"sleep", 16}, {"rest", 32}}),
                    QStringLiteral("%1,2,2").arg(exhaustion));
        }
        clock.set(d.start.addDays(12));
    }
    static QStringList choiceTexts(const ReportsScreen &r, bool selectedOnly = false)
    {
        QStringList out;
        for (const QVariant &v : r.choiceButtons()) {
            const QVariantMap m = v.toMap();
            if (!selectedOnly || m.value("selected").toBool())
                out << m.value("text").toString();
        }
        return out;
    }
};

TEST_F(ExhaustionReport, OpensOnTheClearestLagAndEachLagButtonRedrawsIt)
{
    seedCrashDiary();
    start();
    ReportsScreen *r = enterReports();
    ASSERT_NE(r, nullptr);
    ASSERT_NE(reportUnit("exhaustionAfterActivity"), nullptr);
    EXPECT_EQ(reportUnit("exhaustionAfterActivity")->buttonLabel(), "Exhaustion After Activity");
    r->showReport("exhaustionAfterActivity");
    EXPECT_EQ(r->currentReport(), "exhaustionAfterActivity");
    EXPECT_EQ(r->mainTitle(), "Exhaustion After Activity");
    EXPECT_TRUE(r->isShown("reportSurface"));
    EXPECT_FALSE(r->reportDrawing().isEmpty());
    EXPECT_EQ(choiceTexts(*r), (QStringList{"Same day", "1 day later", "2 days later", "3 days later"}));
    EXPECT_EQ(choiceTexts(*r, true), QStringList{"2 days later"});

    const QStringList text = r->chartText().split('\n');
    // One heading, ten day lines and three sentences: days 11 and 12 drop out because nothing is
    // recorded two days after them.
    ASSERT_EQ(text.size(), 1 + 10 + 3);
    EXPECT_EQ(text[0], "2 days later: each day's activity rating and exhaustion 2 days later.");
    EXPECT_EQ(text[1], "Day 1: activity 10 (most active), exhaustion 2 days later 8");
    EXPECT_EQ(text[2], "Day 2: activity 2, exhaustion 2 days later 3");
    EXPECT_EQ(text[11], "Two days after your most active days, your exhaustion averaged 8.0; after your other days, 3.0.");
    EXPECT_EQ(text[12], "The clearest rise in exhaustion comes two days after your most active days.");
    // (4 × 10 + 8 × 2) / 12 is 4.67, shown as 4.7, so just the days rated 10 count as most active.
    EXPECT_EQ(text[13], "Your most active days are those whose activity rating is above the average rating of all "
                        "your recorded days, 4.7.");

    r->choicePressed(0);
    EXPECT_EQ(choiceTexts(*r, true), QStringList{"Same day"});
    // The busy days themselves have a 3; the other eight hold four 8s and four 3s, and 44 / 8 is
    // 5.5.
    EXPECT_TRUE(r->chartText().contains(
        "On your most active days, your exhaustion averaged 3.0; on your other days, 5.5."));
    EXPECT_TRUE(r->chartText().contains("Day 12: activity 2, exhaustion the same day 8"));

    // Another report takes the buttons away; coming back opens on the clearest lag again.
    r->activityBarChartButtonPressed();
    EXPECT_TRUE(r->choiceButtons().isEmpty());
    EXPECT_FALSE(r->isShown("reportSurface"));
    r->showReport("exhaustionAfterActivity");
    EXPECT_EQ(choiceTexts(*r, true), QStringList{"2 days later"});
}

TEST_F(ExhaustionReport, AShortDiarySaysThereAreNotEnoughDaysYet)
{
    DiarySetup d;
    seedDiary(d);
    for (int n = 1; n <= 4; ++n)
        seedDay(1, n, day({{"sleep", 16}, {"low", 32}}), QStringLiteral("4,2,2"));
    clock.set(d.start.addDays(4));
    start();
    ReportsScreen *r = enterReports();
    r->showReport("exhaustionAfterActivity");
    // Four days give 4, 3, 2 and 1 pairs for the four lags, all below 7, and the first button is
    // then the selected one.
    EXPECT_EQ(choiceTexts(*r, true), QStringList{"Same day"});
    EXPECT_TRUE(r->chartText().contains("There are not enough days yet: this needs at least 7 days with exhaustion "
                                        "recorded on the same day, and there are 4 so far."));
    // Only day 1 has a record three days later, on day 4, so the count is 1 and the sentence
    // changes to the singular.
    r->choicePressed(3);
    EXPECT_TRUE(r->chartText().contains("recorded three days later, and there is 1 so far."));
}
