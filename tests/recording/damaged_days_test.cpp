// Days whose stored values the pages cannot fully read: the pages show what can be read, and
// passing through them changes nothing the user did not change.
#include "tests/recording/DayFlowFixture.h"
#include "tests/recording/UnreadableComment.h"

#include "storage/Encodings.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <string>

using namespace vaylo;
using namespace vaylo::test;

namespace {

using Cell = std::optional<QString>;

// A damaged day as stored, and what its pages show.
struct Damaged {
    const char *name;
    // An empty Cell is stored as SQL NULL, which the table keeps apart from an empty text: one
    // case has NULL segments, another has "".
    Cell segments, complete, symptoms, energy;
    // One entry per half-hour, always 48 however many levels are stored; "default" marks a circle
    // whose level could not be read.
    QStringList circles;
    QString scoresShown;
    // Shares as the page shows them, in tens and adding up to 100 at most. The stored 15,20,30,40
    // shows as 20,20,30,30: 15 goes up to 20, and the last share gets only the 30 that the first
    // three leave.
    std::array<int, 4> splitShown;
};

// Spells out runs of equal values: {{47, "low"}, {1, "default"}} gives 48 entries, 47 times "low"
// and then one "default".
QStringList fields(std::initializer_list<std::pair<int, QString>> runs)
{
    QStringList out;
    for (const auto &[count, value] : runs)
        for (int i = 0; i < count; ++i)
            out << value;
    return out;
}

// The order of the rows matters: a row's index gives the day it is stored under, and the tests
// name days by number.
std::vector<Damaged> damagedDays()
{
    QStringList unknownWord = fields({{48, "rest"}});
    // Index 10 is the half-hour from 05:00 to 05:30. Only this circle may lose its level; the 47
    // readable ones around it must still show "rest".
    unknownWord[10] = "walking";
    QStringList unknownShown = unknownWord;
    unknownShown[10] = "default";
    const QStringList unset(48, "default");
    return {
        {"47 levels, a score not a number and one short, a split off the tens",
         fields({{47, "low"}}).join(','), QString("no"), QString("x,4"), QString("15,20,30,40"),
         fields({{47, "low"}, {1, "default"}}), "0,4,0", {20, 20, 30, 30}},
        {"49 levels, a score too many, a split over 100",
         fields({{48, "sleep"}, {1, "high"}}).join(','), QString("yes"), QString("1,2,3,4"), QString("60,50,0,0"),
         fields({{48, "sleep"}}), "1,2,3", {60, 40, 0, 0}},
        {"an unknown word, a word among the scores, a split of words",
         unknownWord.join(','), QString("maybe"), QString("3,abc,5"), QString("a,b,c,d"), unknownShown, "3,0,5",
         {0, 0, 0, 0}},
        {"no segments at all, one score, a share over 100",
         std::nullopt, std::nullopt, QString("7"), QString("110,0,0,0"), unset, "7,0,0", {100, 0, 0, 0}},
        {"empty texts", QString(""), QString("yes"), QString(""), QString(""), unset, "0,0,0", {0, 0, 0, 0}},
        {"a split of numbers with a non-number among them",
         fields({{20, "medium"}, {28, "none"}}).join(','), QString("no"), QString(" 2,03,10"), QString("20,x,30,40"),
         fields({{20, "medium"}, {28, "default"}}), "2,3,10", {20, 0, 30, 40}},
    };
}

void bindCell(SQLite::Statement &q, int index, const Cell &c)
{
    // The bind() that takes only an index binds NULL, so typeof() later reports "null" for an
    // empty Cell and "text" for an empty string.
    if (c)
        q.bind(index, c->toStdString());
    else
        q.bind(index);
}

// Every stored byte of the day records of (diary, day), with each value's storage class.
std::vector<std::string> rawRows(const QString &file, int diary, int day)
{
    SQLite::Database db(file.toStdString(), SQLite::OPEN_READONLY);
    // hex() gives an empty string both for NULL and for an empty text, so typeof() stands beside
    // each value to tell them apart. The id is included so that a row deleted and inserted again
    // under another id counts as a change.
    SQLite::Statement q(db, "SELECT id, typeof(segments), hex(segments), typeof(dayComplete), hex(dayComplete), "
                            "typeof(symptoms), hex(symptoms), typeof(energyDomains), hex(energyDomains), "
                            "typeof(comments), hex(comments) FROM vaylo_diary_data "
                            "WHERE diaryNumber = ? AND dateRecorded = ? ORDER BY id");
    q.bind(1, diary);
    q.bind(2, day);
    std::vector<std::string> rows;
    while (q.executeStep()) {
        std::string row;
        // Each value ends in a bar. Ids, type names and hex digits contain none, so a row can be
        // cut safely at its bars.
        for (int i = 0; i < q.getColumnCount(); ++i)
            row += q.getColumn(i).getString() + "|";
        rows.push_back(row);
    }
    return rows;
}

} // namespace

// Writes the damaged values by plain SQL, past the app's own formatting, and reads them back as
// raw bytes, so a test can tell an untouched value from one rewritten to mean the same.
class DamagedDays : public DayFlowFixture {
protected:
    // The table's days from `firstDay` on, each with a comment of its own; the diary uses the
    // energy page. The app starts the day after the last of them.
    void beginWithDamagedDays(int firstDay, int copies = 1)
    {
        DiarySetup d;
        d.energyDomains = true;
        const std::vector<Damaged> table = damagedDays();
        const int count = int(table.size());
        setup = d;
        seedDiary(d);
        ensureDatabase();
        {
            // Opened without OPEN_CREATE, this fails on a missing file, so ensureDatabase() has to
            // come first. The enclosing block closes the connection before the app starts on the
            // same file.
            SQLite::Database db(paths.databaseFile().toStdString(), SQLite::OPEN_READWRITE);
            for (int copy = 0; copy < copies; ++copy) {
                for (int i = 0; i < count; ++i) {
                    const Damaged &c = table[std::size_t(i)];
                    SQLite::Statement q(db, "INSERT INTO vaylo_diary_data (diaryNumber, dateRecorded, segments, "
                                            "dayComplete, symptoms, energyDomains, comments) VALUES (1, ?, ?, ?, ?, ?, ?)");
                    // The copies follow one another without a gap: with six rows and firstDay 1,
                    // row 2 of the second copy lands on day 1 + 6 + 2 = 9.
                    q.bind(1, firstDay + copy * count + i);
                    bindCell(q, 2, c.segments);
                    bindCell(q, 3, c.complete);
                    bindCell(q, 4, c.symptoms);
                    bindCell(q, 5, c.energy);
                    q.bind(6, "words of day " + std::to_string(firstDay + copy * count + i));
                    q.exec();
                }
            }
        }
        // One copy from day 1 fills days 1 to 6 and makes today day 7; two copies make it day 13.
        // Today itself has no record.
        onDay(firstDay + copies * count);
        start();
    }
    std::vector<std::string> raw(int day) { return rawRows(paths.databaseFile(), 1, day); }
    std::vector<std::string> rawAll()
    {
        std::vector<std::string> all;
        // Goes over all four weeks, not just the damaged days, so a record written to the wrong
        // day shows up too. Days without a record add nothing.
        for (int day = 1; day <= 28; ++day)
            for (const std::string &r : raw(day))
                all.push_back(std::to_string(day) + ":" + r);
        return all;
    }
};

TEST_F(DamagedDays, PassingThroughShowsWhatCanBeReadAndLeavesEveryStoredByte)
{
    beginWithDamagedDays(1);
    // Taken once and compared after every case, so a change to a day visited earlier is caught as
    // well.
    const auto before = rawAll();
    int day = 0;
    for (const Damaged &c : damagedDays()) {
        SCOPED_TRACE(c.name);
        ++day;
        // Each case gets a new editing screen, so nothing shown for the previous day can carry
        // over.
        DayFlowScreen *s = editing();
        s->dayPressed(day);
        ASSERT_EQ(s->currentPage(), DayFlowScreen::Page::Activity);
        EXPECT_EQ(s->activity()->circleStates(), c.circles);
        for (int i = 0; i < 48; ++i) {
            // The spoken state must agree with the drawn one: a name ends in ", not set" exactly
            // where the circle is "default".
            const QString name = s->activity()->circleNames()[i];
            EXPECT_EQ(name.endsWith(", not set"), c.circles[i] == "default") << qPrintable(name);
        }
        // Going on from a page is when it may store its values, so every page is left by its own
        // button, with nothing touched on it.
        s->nextPressed01();
        ASSERT_EQ(s->currentPage(), DayFlowScreen::Page::Symptoms);
        EXPECT_EQ(s->symptoms()->scoresText(), c.scoresShown);
        s->nextPressed02();
        ASSERT_EQ(s->currentPage(), DayFlowScreen::Page::Energy);
        EXPECT_EQ(s->energy()->split(), c.splitShown);
        s->nextPressedEnergy();
        ASSERT_EQ(s->currentPage(), DayFlowScreen::Page::Comments);
        EXPECT_EQ(s->commentBox()->text(), QStringLiteral("words of day %1").arg(day));
        s->completePressed();
        flushDeletes();
        EXPECT_FALSE(app->popups().isOpen()) << qPrintable(app->popups().message());
        EXPECT_EQ(rawAll(), before);
    }
    // The recording screen still sees the days as their flags say.
    DayFlowScreen *s = recording();
    // Days 2 and 5 are flagged "yes" and drop out. "no", "maybe" and NULL all count as not
    // complete, and day 7 is today, without a record.
    EXPECT_EQ(days(*s), (std::vector<int>{1, 3, 4, 6, 7}));
}

TEST_F(DamagedDays, APaintedCircleOrAMovedSliderStoresWhatThePageShowsAndNothingElse)
{
    // The first copy of the table is painted only, the second has its sliders moved only.
    beginWithDamagedDays(1, 2);
    const std::vector<Damaged> table = damagedDays();
    const int count = int(table.size());
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < count; ++i) {
            const Damaged &c = table[std::size_t(i)];
            // The first pass uses days 1 to 6 and the second days 7 to 12, so no day is both
            // painted and moved.
            const int day = 1 + pass * count + i;
            SCOPED_TRACE(std::string(pass ? "sliders moved: " : "painted: ") + c.name);
            const auto before = rawRows(paths.databaseFile(), 1, day);
            const auto stored = record(day);
            ASSERT_TRUE(stored);
            DayFlowScreen *s = editing();
            s->dayPressed(day);
            QString segments, scores, split;
            if (!pass) {
                s->activity()->levelPressed("high");
                s->activity()->circlePressed(0);
                // Read before going on, to compare what the page held at that moment with what
                // gets stored.
                segments = encodings::formatSegments(s->activity()->segments());
            }
            s->nextPressed01();
            if (pass)
                s->symptoms()->sliders()[1]->release(265);   // PENE to 5
            scores = s->symptoms()->scoresText();
            s->nextPressed02();
            if (pass)
                s->energy()->sliders()[0]->release(100);   // cognitive to 10
            split = encodings::formatEnergySplit(s->energy()->split());
            s->nextPressedEnergy();
            s->completePressed();
            flushDeletes();
            ASSERT_FALSE(app->popups().isOpen()) << qPrintable(app->popups().message());

            const auto after = record(day);
            ASSERT_TRUE(after);
            EXPECT_EQ(after->comments, stored->comments);
            if (!pass) {
                // 48 levels as shown: the painted one, what could be read, "none" for the rest.
                QStringList expected = c.circles;
                // In the first row this leaves "high", 46 times "low" and a final "none", so the
                // day is stored as not complete.
                expected.replaceInStrings("default", "none");
                expected[0] = "high";
                EXPECT_EQ(after->segments, expected.join(','));
                EXPECT_EQ(segments, after->segments);
                // The flag follows the new segments, not the old flag. The 49-level day has all 48
                // half-hours set and stays "yes", while the day of empty texts goes from "yes" to
                // "no".
                EXPECT_EQ(after->dayComplete, expected.contains("none") ? "no" : "yes");
                // The odd text itself must survive: "x,4" stays "x,4" and does not become the
                // "0,4,0" that the page shows.
                EXPECT_EQ(after->symptoms, stored->symptoms);
                EXPECT_EQ(after->energyDomains, stored->energyDomains);
            } else {
                QStringList expectedScores = c.scoresShown.split(',');
                // Moving one slider stores the whole page, so the unreadable scores beside it
                // become the zeros shown: "x,4" turns into "0,5,0".
                expectedScores[1] = "5";
                EXPECT_EQ(after->symptoms, expectedScores.join(','));
                EXPECT_EQ(after->symptoms, scores);
                EXPECT_EQ(after->energyDomains, split);
                EXPECT_EQ(encodings::parseEnergySplit(split)[0], 10);
                // The activity page was not painted: segments and flag exactly as they were.
                const auto now = rawRows(paths.databaseFile(), 1, day);
                // Both sizes are checked before the first rows are used below; indexing an empty
                // vector would be undefined.
                ASSERT_EQ(now.size(), 1u);
                ASSERT_EQ(before.size(), 1u);
                const auto cut = [](const std::string &row) {
                    // id, then the storage class and bytes of segments and dayComplete.
                    std::size_t at = 0;
                    // Five bars close id, two type names and two hex values, as in
                    // "7|text|6C6F77|text|6E6F|". The symptoms and energy that follow are meant to
                    // differ, so they are cut off.
                    for (int bar = 0; bar < 5; ++bar)
                        at = row.find('|', at) + 1;
                    return row.substr(0, at);
                };
                EXPECT_EQ(cut(now[0]), cut(before[0]));
            }
        }
    }
}

TEST_F(DamagedDays, ADayWithoutARecordIsStillInsertedAndStoresThePagesZeros)
{
    // The pages still write what they show when nothing was stored: that is how a day is recorded.
    beginWithDamagedDays(2);
    // The damaged days start at day 2 here, which leaves day 1 in the past and without a record.
    DayFlowScreen *s = editing();
    s->dayPressed(1);
    s->nextPressed01();
    s->nextPressed02();
    s->nextPressedEnergy();
    // The complete button has not been pressed: going on through the pages is enough to create the
    // record.
    const auto r = record(1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->segments, QStringList(48, "none").join(','));
    EXPECT_EQ(r->dayComplete, "no");
    EXPECT_EQ(r->symptoms, "0,0,0");
    EXPECT_EQ(r->energyDomains, "0,0,0,0");
}

// --- a comment that cannot be read

class UnreadableComment : public DayFlowFixture {
protected:
    // Day 1 with a comment long enough to lie mostly on overflow pages of its own.
    void beginWithLongComment()
    {
        // Today is day 2, so day 1 can be edited as a past day. The default set-up has no energy
        // page, and the symptoms page leads straight to the comments.
        begin({}, 2);
        comment = longComment();
        seedDay(1, 1, segmentsOf(30, "rest", "none"), QString("1,2,3"), std::nullopt, comment);
    }
    void breakTheComment() { original = breakOverflowChains(paths.databaseFile()); }
    void mendTheComment() { putBack(paths.databaseFile(), original); }

    QString comment;
    QByteArray original;
};

TEST_F(UnreadableComment, SaveIsOffWithItsMessageAndTheStoredCommentStays)
{
    beginWithLongComment();
    // Has to be read before the break: hex(comments) needs the whole comment and would fail on the
    // broken overflow chain.
    const auto before = rawRows(paths.databaseFile(), 1, 1);
    DayFlowScreen *s = editing();
    // The screen is opened on the intact file and the chain broken only then, so it is the passage
    // through day 1 that meets the damage.
    breakTheComment();
    s->dayPressed(1);
    s->nextPressed01();
    s->nextPressed02();
    ASSERT_EQ(s->currentPage(), DayFlowScreen::Page::Comments);
    CommentBox *box = s->commentBox();
    EXPECT_TRUE(app->popups().isOpen());
    EXPECT_TRUE(app->popups().message().contains("could not be read")) << qPrintable(app->popups().message());
    // Closed here so that the later check can tell whether pressing save opens a popup of its own.
    app->popups().closePressed();

    EXPECT_FALSE(box->canSave());
    EXPECT_EQ(box->notice(), "The comment of this day could not be read, so it cannot be changed now.");
    EXPECT_FALSE(box->showingPlaceholder());
    EXPECT_EQ(box->text(), "");
    // Whatever the user tries, nothing is written over the comment they were not shown.
    box->focusGained();
    // The steps of a user typing, in order: focus, text, focus lost, save. The box must refuse the
    // text itself, not only the save.
    box->setText("A new comment");
    box->focusLost();
    box->savePressed();
    EXPECT_EQ(box->text(), "");
    EXPECT_EQ(box->saveLabel(), "SAVE");
    EXPECT_FALSE(app->popups().isOpen());
    s->completePressed();
    flushDeletes();

    mendTheComment();
    EXPECT_EQ(rawRows(paths.databaseFile(), 1, 1), before);
    EXPECT_EQ(record(1)->comments, comment);

    // Once it reads again, the box shows it and SAVE works.
    s = editing();
    s->dayPressed(1);
    s->nextPressed01();
    s->nextPressed02();
    // The box belongs to its screen, and editing() has made a new one, so the earlier pointer must
    // not be used again.
    box = s->commentBox();
    EXPECT_TRUE(box->canSave());
    EXPECT_EQ(box->notice(), "");
    EXPECT_EQ(box->text(), comment);
    box->focusGained();
    box->setText("Shorter now");
    box->savePressed();
    // Save stores the comment at once; the record is read here without completing the day.
    EXPECT_EQ(record(1)->comments, "Shorter now");
}
