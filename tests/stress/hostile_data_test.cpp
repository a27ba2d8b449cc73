// Every screen over a database holding hostile values (HostileDiary.h): nothing crashes, every page
// shows its defined values, what is text (comments, symptom names) comes through exactly, and the
// writes the pages then make are well-formed and touch nothing else.

#include "app/HomeScreen.h"
#include "screens/archive/ArchiveScreen.h"
#include "screens/archive/ArchivedDiary.h"
#include "screens/archive/NewDiaryPage.h"
#include "screens/recording/DayFlowScreen.h"
#include "screens/reports/ReportsScreen.h"
#include "screens/setup/SettingsPage.h"
#include "screens/setup/SetupWizard.h"
#include "storage/Encodings.h"
#include "tests/stress/HostileDiary.h"
#include "tests/stress/StoredRows.h"
#include "tests/support/AppFixture.h"

#include <QRegularExpression>
#include <QUrl>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace vaylo;
using namespace vaylo::test;
using namespace vaylo::test::hostile;

namespace {

// The rows of every record but those of (diary, day), as stored.
Rows rowsBesides(const Paths &paths, int diary, int day)
{
    // The handle is read-only and separate from the program's own, so taking this picture of the
    // rows can't itself cause a difference between two pictures.
    SQLite::Database db(paths.databaseFile().toStdString(), SQLite::OPEN_READONLY);
    // quote() turns a value into its SQL literal, so a number 40 and a text '40' differ and NULL
    // becomes the word NULL. The comparison uses IS because of the NOT around it: with =, a row
    // whose diaryNumber is NULL would compare as NULL, NOT would keep it NULL, and the row would
    // silently drop out of the result.
    SQLite::Statement q(db, "SELECT quote(id), quote(diaryNumber), quote(dateRecorded), quote(segments), "
                            "quote(dayComplete), quote(symptoms), quote(energyDomains), quote(comments) "
                            "FROM vaylo_diary_data WHERE NOT (diaryNumber IS ? AND dateRecorded IS ?) ORDER BY id");
    // The numbers name the one day to leave out. The new-diary test passes -1 and -1, so there the
    // result also covers the current diary's rows.
    q.bind(1, diary);
    q.bind(2, day);
    Rows rows;
    while (q.executeStep()) {
        std::string row;
        // The bound 8 must match the number of columns in the SELECT above.
        for (int i = 0; i < 8; ++i)
            row += q.getColumn(i).getString() + "|";
        rows.push_back(row);
    }
    Rows settings;
    // The settings are read without a filter on the diary, so saving a day fails the comparison if
    // it touches a setting, even one of the same diary.
    detail::collect(db, "setting", "SELECT quote(diaryNumber), quote(option_name), quote(option_value) "
                                   "FROM vaylo_settings ORDER BY rowid", settings);
    rows.insert(rows.end(), settings.begin(), settings.end());
    return rows;
}

// The records whose stored diary and day numbers are (diary, day), by id: as SQL matches them, so
// not those a 32-bit read would take for that day.
std::vector<DayRecord> recordsOf(const Paths &paths, int diary, int day)
{
    SQLite::Database db(paths.databaseFile().toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement q(db, "SELECT segments, dayComplete, symptoms, energyDomains, comments FROM vaylo_diary_data "
                            "WHERE diaryNumber = ? AND dateRecorded = ? ORDER BY id");
    q.bind(1, diary);
    q.bind(2, day);
    // NULL stays apart from an empty text here: NULL gives nullopt, '' gives an empty string. The
    // lambda reads the row the statement stands on, so it may be called only after a successful
    // executeStep().
    const auto text = [&](int i) -> std::optional<QString> {
        if (q.getColumn(i).isNull())
            return std::nullopt;
        return QString::fromStdString(q.getColumn(i).getString());
    };
    std::vector<DayRecord> out;
    while (q.executeStep()) {
        DayRecord r;
        // These two fields are not read as optional, so a NULL column is given the word NULL. It
        // then shows up in a failed comparison instead of passing for an empty text.
        r.segments = text(0).value_or("NULL");
        r.dayComplete = text(1).value_or("NULL");
        r.symptoms = text(2);
        r.energyDomains = text(3);
        r.comments = text(4);
        out.push_back(r);
    }
    return out;
}

std::vector<int> valuesOf(const QList<SnapSlider *> &sliders)
{
    std::vector<int> v;
    for (const SnapSlider *s : sliders)
        v.push_back(s->value());
    return v;
}

QStringList labelsOf(const QList<SnapSlider *> &sliders)
{
    QStringList l;
    for (const SnapSlider *s : sliders)
        l << s->label();
    return l;
}

} // namespace

// Fixture of the tests that drive the screens' objects directly, without a window. Each test
// begins on the home screen of an application started over the hostile database.
class HostileData : public AppFixture {
protected:
    void SetUp() override
    {
        // The order matters: the database must be on disk and the clock set before start(),
        // because the start-up already reads the records and works out the day number. A failed
        // ASSERT here keeps the test body from running.
        ASSERT_TRUE(writeHostileDiary(paths));
        clock.set(now());
        start();
        ASSERT_TRUE(app->startupProblem().isEmpty());
        ASSERT_NE(screen<HomeScreen>(), nullptr);
    }
    // Goes to a screen as the bottom menu does. The flush lets the screen that was left be
    // deleted, so a screen pointer taken before this call must not be used after it; fetch it
    // again with screen<T>().
    void menuTo(const char *item)
    {
        app->bottomMenu().menuButtonPressed();
        app->bottomMenu().itemPressed(QString::fromLatin1(item));
        flushDeletes();
    }
};

TEST_F(HostileData, StartUpWorksTheBaselineOutAndShowsTheHomeScreen)
{
    EXPECT_FALSE(app->popups().isOpen()) << app->popups().message().toStdString();
    HomeScreen *home = screen<HomeScreen>();
    EXPECT_FALSE(home->firstRun());
    EXPECT_EQ(home->estimatedPercent(), "40%");
    EXPECT_EQ(app->state.dayNumber, kToday);
    // Whatever the records hold, the calculated baseline is one a badge can show.
    if (app->state.displayBaseline) {
        // The baseline is kept in tenths, 0 to 10, while the label shows percent. The pattern
        // takes 0% to 100% without leading zeros: 7% and 70% match, 07% and 110% don't.
        EXPECT_GE(app->state.calculatedBaseline, 0);
        EXPECT_LE(app->state.calculatedBaseline, 10);
        EXPECT_TRUE(QRegularExpression("^(\\d|[1-9]\\d|100)%$").match(home->calculatedPercent()).hasMatch())
            << home->calculatedPercent().toStdString();
    }
}

TEST_F(HostileData, TheRecordingListOffersTheDaysWithoutACompleteRecordAndTheEditingListEveryDay)
{
    screen<HomeScreen>()->mainButtonPressed();
    flushDeletes();
    DayFlowScreen *recording = screen<DayFlowScreen>();
    ASSERT_NE(recording, nullptr);
    EXPECT_EQ(recording->offeredDays(), daysToRecord());
    EXPECT_EQ(recording->listState(), "daysToRecord");

    menuTo("menu_edit_date");
    DayFlowScreen *editing = screen<DayFlowScreen>();
    ASSERT_NE(editing, nullptr);
    // The editing list must offer 1 to kToday without gaps, whether or not a day has a record.
    std::vector<int> all(kToday);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(editing->offeredDays(), all);
    EXPECT_EQ(editing->dayButtons().size(), kToday);
}

// Each day through every page of the editing flow: what the pages show, what their next arrows
// and SAVE then store, and that nothing else changes.
// The day's own records, every column as SQLite quotes it (its type and bytes).
Rows rowsOfDay(const Paths &paths, int diary, int day)
{
    // The comments column is left out on purpose. Comments have rules of their own and are
    // compared through recordsOf(), and a free text could hold the | that separates the columns
    // here.
    SQLite::Database db(paths.databaseFile().toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement q(db, "SELECT quote(id), quote(segments), quote(dayComplete), quote(symptoms), "
                            "quote(energyDomains) FROM vaylo_diary_data WHERE diaryNumber IS ? AND dateRecorded IS ? ORDER BY id");
    q.bind(1, diary);
    q.bind(2, day);
    Rows rows;
    while (q.executeStep()) {
        std::string row;
        for (int i = 0; i < 5; ++i)
            row += q.getColumn(i).getString() + "|";
        rows.push_back(row);
    }
    return rows;
}

// Walks each day through the whole editing flow without changing anything. Values are taken from
// the pages before the arrow that stores them is pressed, then compared with the rows read back
// from the database at the end.
TEST_F(HostileData, EveryPageOfAHostileDayShowsItsDefinedValuesAndLeavesWhatWasStoredAsItWas)
{
    for (const Day &d : currentDays()) {
        SCOPED_TRACE("day " + std::to_string(d.day));
        // Both pictures must be taken before the day is opened, since the next arrows already
        // write to the database.
        const Rows others = rowsBesides(paths, kCurrent, d.day);
        const Rows ownBefore = rowsOfDay(paths, kCurrent, d.day);
        menuTo("menu_edit_date");
        DayFlowScreen *s = screen<DayFlowScreen>();
        ASSERT_NE(s, nullptr);
        s->dayPressed(d.day);
        ASSERT_EQ(s->currentPage(), DayFlowScreen::Page::Activity);
        EXPECT_EQ(s->activity()->circleStates(), d.circles);
        EXPECT_EQ(s->activity()->circleNames().size(), 48);
        // Kept for a day that had no record: pressing next then stores these segments, and the new
        // row must hold the same text.
        const QString shownSegments = encodings::formatSegments(s->activity()->segments());
        s->nextPressed01();
        ASSERT_FALSE(app->popups().isOpen()) << app->popups().message().toStdString();

        ASSERT_EQ(s->currentPage(), DayFlowScreen::Page::Symptoms);
        EXPECT_EQ(labelsOf(s->symptoms()->sliders()), symptomNames());   // exactly as stored
        EXPECT_EQ(valuesOf(s->symptoms()->sliders()), d.scores);
        const QString shownScores = s->symptoms()->scoresText();
        // The symptoms fill two groups on the same page, so the first press leaves currentPage()
        // at Symptoms and only the second one reaches Energy.
        s->nextPressed02();   // the second group
        ASSERT_EQ(s->currentPage(), DayFlowScreen::Page::Symptoms);
        s->nextPressed02();
        ASSERT_FALSE(app->popups().isOpen()) << app->popups().message().toStdString();

        ASSERT_EQ(s->currentPage(), DayFlowScreen::Page::Energy);
        EXPECT_EQ(s->energy()->split(), d.split);
        for (const SnapSlider *slider : s->energy()->sliders())
            EXPECT_EQ(slider->text(), QStringLiteral("%1%").arg(slider->value()));
        s->nextPressedEnergy();
        ASSERT_FALSE(app->popups().isOpen()) << app->popups().message().toStdString();

        ASSERT_EQ(s->currentPage(), DayFlowScreen::Page::Comments);
        CommentBox *box = s->commentBox();
        ASSERT_TRUE(box->connected());
        EXPECT_EQ(box->text(), d.commentShown);
        EXPECT_EQ(box->text().size(), d.commentShown.size());
        // Entering and leaving the box without typing must not alter its text, whether that is a
        // stored comment or the placeholder.
        box->focusGained();
        box->focusLost();
        EXPECT_EQ(box->text(), d.commentShown);
        box->savePressed();
        ASSERT_FALSE(app->popups().isOpen()) << app->popups().message().toStdString();

        // A stored day passed through without a change keeps its values byte for byte; a day
        // without a record now holds what the pages showed, in the stored encodings.
        const auto records = recordsOf(paths, kCurrent, d.day);
        ASSERT_FALSE(records.empty());
        // (Scores or a split that were never stored, NULL, are written as the pages showed them.)
        const Rows ownAfter = rowsOfDay(paths, kCurrent, d.day);
        if (!ownBefore.empty()) {
            // A day may have several records. Their number must stay the same: saving may neither
            // merge duplicates nor add a row.
            ASSERT_EQ(ownAfter.size(), ownBefore.size());
            for (size_t i = 0; i < ownBefore.size(); ++i) {
                // Both rows were built with a | after each column, so the last part of the split
                // is empty on both sides. The columns are 0 id, 1 segments, 2 dayComplete, 3
                // symptoms and 4 energyDomains.
                const QStringList was = QString::fromStdString(ownBefore[i]).split('|');
                const QStringList is = QString::fromStdString(ownAfter[i]).split('|');
                ASSERT_EQ(was.size(), is.size());
                // Columns 0 to 2 must stay as they were even when NULL. For columns 3 and 4 a NULL
                // may be replaced, but a stored value may not: NULL symptoms may become the scores
                // shown, while a malformed score text must come back unchanged.
                for (int col = 0; col < was.size(); ++col)
                    if (was[col] != "NULL" || col < 3)
                        EXPECT_EQ(is[col], was[col]) << "column " << col;
            }
        }
        for (const DayRecord &r : records) {
            // A day without a record has no earlier bytes to keep, so its new row is measured
            // against the pages. dayComplete must also agree with the segments stored beside it.
            if (ownBefore.empty()) {
                EXPECT_EQ(r.segments, shownSegments);
                EXPECT_TRUE(encodings::segmentsWellFormed(r.segments));
                EXPECT_EQ(r.dayComplete, encodings::dayCompleteText(encodings::parseSegments(r.segments)));
                EXPECT_EQ(r.symptoms, shownScores);
                EXPECT_EQ(r.energyDomains, encodings::formatEnergySplit(d.split));
            }
            // With nothing to save, the comment may stay NULL or equal commentShown. Any other
            // text means that the box stored something of its own, such as its placeholder.
            if (box->showingPlaceholder() || d.commentShown.isEmpty())
                EXPECT_FALSE(r.comments && r.comments != d.commentShown) << "the box stored a text it did not show";
            else
                EXPECT_EQ(r.comments, d.commentShown);   // the round trip of the text, to the last unit
        }
        EXPECT_EQ(rowsBesides(paths, kCurrent, d.day), others);

        // Finishing returns to the home screen, from which the next round opens the menu again.
        s->completePressed();
        flushDeletes();
        ASSERT_NE(screen<HomeScreen>(), nullptr);
    }
}

TEST_F(HostileData, TheSettingsPageShowsTheStoredSetUp)
{
    menuTo("menu_settings");
    SettingsPage *page = screen<SettingsPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->energyDomainsOn());
    EXPECT_EQ(page->baselineSlider()->value(), 40);
    EXPECT_EQ(page->baselineSlider()->text(), "40%");
    page->savePressed();
    EXPECT_EQ(page->saveText(), "Saved");
    // A fresh connection after the save reads what reached the file, not what the page still holds
    // in memory.
    DiaryDatabase db(paths.databaseFile());
    EXPECT_EQ(db.estimatedBaselineSetting(kCurrent), "40");   // both rows of the diary, the last one read
}

TEST_F(HostileData, TheArchiveListsEveryOtherDiaryByItsStartDateAndWorksOutItsBaselines)
{
    menuTo("menu_archive");
    ArchiveScreen *archive = screen<ArchiveScreen>();
    ASSERT_NE(archive, nullptr);
    EXPECT_FALSE(archive->noArchive());
    QStringList labels;
    std::vector<int> numbers;
    // Labels and numbers are gathered in one pass, so position k in both lists stands for the same
    // button. The reports test relies on that order when it presses archive button k.
    for (const ArchiveButton &b : archive->buttons()) {
        labels << b.label;
        numbers.push_back(b.diaryNumber);
    }
    EXPECT_EQ(labels, archiveLabels());
    EXPECT_EQ(numbers, archivedNumbers());
    EXPECT_EQ(archive->diariesModel().size(), qsizetype(archiveLabels().size()));

    // Estimates that are no numbers count as none; badges only for values a badge can show.
    const std::map<int, std::optional<int>> estimates = {{1, 40}, {2, std::nullopt}, {4, 0}, {5, std::nullopt},
                                                         {6, 0}, {INT_MAX, -10}, {0, 0}};
    DiaryDatabase db(paths.databaseFile());
    for (int n : archivedNumbers()) {
        SCOPED_TRACE("diary " + std::to_string(n));
        const ArchivedBaselines b = calculateArchiveBaseline(db, n, app->state.sleepPerNight);
        // at() throws for a number that is not in the table, so a diary added to the hostile data
        // needs an entry in estimates too.
        EXPECT_EQ(b.archiveEstimated, estimates.at(n));
        EXPECT_GE(b.calculatedArchiveBaseline, 0);
        EXPECT_LE(b.calculatedArchiveBaseline, 10);
        // An estimate can be readable and still get no badge. Diary INT_MAX has -10, which is kept
        // in archiveEstimated but leaves estimated empty; diary 4 has 0, which is in range and
        // gives a badge; diary 2 has no number and gets neither.
        EXPECT_EQ(b.estimated.has_value(), b.archiveEstimated && *b.archiveEstimated >= 0 && *b.archiveEstimated <= 100);
        EXPECT_TRUE(b.calculated);
    }
}

// The largest diary number in the database leaves no number above it: neither a new diary nor the
// deletion of the current one can go on, the user is told, and nothing changes.
TEST_F(HostileData, NoDiaryEverTakesANumberAlreadyUsed)
{
    menuTo("menu_new_diary");
    NewDiaryPage *page = screen<NewDiaryPage>();
    ASSERT_NE(page, nullptr);
    // Taken before the first press, so that the checks at the end cover both the new diary and the
    // deletion.
    const auto storeBefore = SettingsStore(paths.settingsFile()).values();
    const Rows rowsBefore = rowsBesides(paths, -1, -1);

    page->newDiaryPressed();
    flushDeletes();
    EXPECT_EQ(screen<SetupWizard>(), nullptr) << "the new diary took number " << app->state.diaryNumber;
    // The same page object must still be on screen: a page built anew would mean that the program
    // had already moved on before it failed.
    ASSERT_EQ(screen<NewDiaryPage>(), page);
    EXPECT_TRUE(app->popups().isOpen());
    EXPECT_EQ(app->popups().textElement(), "failureText");
    // The first message has to be closed, or the open pop-up checked after the deletion could be
    // the one left from here.
    app->popups().closePressed();

    page->deleteDiaryPressed();
    app->popups().firstPressed();   // confirmDelete
    flushDeletes();
    EXPECT_EQ(screen<SetupWizard>(), nullptr) << "the deletion went on to number " << app->state.diaryNumber;
    ASSERT_EQ(screen<NewDiaryPage>(), page);
    EXPECT_TRUE(app->popups().isOpen());
    EXPECT_EQ(app->popups().textElement(), "failureText");

    // The diary number is checked in memory, the settings file and the database separately,
    // because a change stopped halfway could leave them in disagreement.
    EXPECT_EQ(app->state.diaryNumber, kCurrent);
    EXPECT_EQ(SettingsStore(paths.settingsFile()).values(), storeBefore);
    EXPECT_EQ(rowsBesides(paths, -1, -1), rowsBefore);
}

namespace {

// Every line break as the e-mail carries it: CRLF.
QString withCrlf(QString text)
{
    // The pairs must go first. If a lone CR were replaced before them, CR LF would turn into two
    // line feeds and end up as two breaks. In this order a text with CR LF, CR and LF is first
    // brought to three single line feeds, and then each becomes one CR LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text;
}

// The records of comma-separated text whose records end with CRLF: a field in double quotes may
// hold commas, quotes (doubled) and line breaks.
std::vector<QStringList> parseCsv(const QString &text)
{
    // Begins with one empty record, so records.back() is valid from the first character. quoted
    // means the reader is inside quotes; wasQuoted means the current field has already had its
    // quoted part, so a further quote is taken as plain text.
    std::vector<QStringList> records(1);
    QString field;
    bool quoted = false, wasQuoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Two quotes inside a quoted field stand for one, and the second is skipped. This test
            // must come before the one for a closing quote, or the field would end at the first of
            // the pair.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"' && field.isEmpty() && !wasQuoted) {
            quoted = wasQuoted = true;
        } else if (c == u',') {
            records.back() << field;
            field.clear();
            wasQuoted = false;
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            // Only the pair CR LF ends a record. A lone CR or LF outside quotes goes into the
            // field, so an export that forgot to quote or convert a break shows up as a wrong
            // comment.
            records.back() << field;
            field.clear();
            wasQuoted = false;
            records.emplace_back();
            ++i;
        } else {
            field += c;
        }
    }
    // The last field has no separator after it and is added here. Text that ends with CR LF
    // therefore yields one more record holding a single empty field, which would fail the line
    // count in everyReport().
    records.back() << field;
    return records;
}

// The body of a mailto address, decoded: its percent-encoded UTF-8 as text.
std::optional<QString> mailtoField(const QUrl &url, const QByteArray &name)
{
    if (url.scheme() != u"mailto")
        return std::nullopt;
    // The query is split while still encoded. An & inside a comment is %26 at this point, so it
    // can't be taken for the start of another field; decoding first would cut the comment there.
    for (const QByteArray &part : url.query(QUrl::FullyEncoded).toLatin1().split('&')) {
        if (part.startsWith(name + '='))
            return QString::fromUtf8(QByteArray::fromPercentEncoding(part.mid(name.size() + 1)));
    }
    return std::nullopt;
}

// What the diary's rows hold, read by the test's own statements.
struct StoredDiary {
    QStringList savedSymptoms;
    std::vector<std::optional<QString>> exportedComments;   // of the records the export takes, in day order
    QStringList viewedComments;                             // of the records the comments viewer lists
};

StoredDiary storedDiary(const Paths &paths, int diary)
{
    SQLite::Database db(paths.databaseFile().toStdString(), SQLite::OPEN_READONLY);
    // savedSymptoms stays empty when the setting has no row, and holds one empty string when the
    // stored text is empty, as split() returns that. everyReport() has to allow for both.
    StoredDiary d;
    SQLite::Statement names(db, "SELECT option_value FROM vaylo_settings WHERE diaryNumber = ? AND "
                                "option_name = 'savedSymptoms'");
    names.bind(1, diary);
    // With several rows of the setting, each overwrites the one before and the last one read
    // counts.
    while (names.executeStep())
        d.savedSymptoms = QString::fromStdString(names.getColumn(0).getString()).split(u',');
    // Days below 0 and NULL days are left out. Records of the same day are ordered by id, so
    // duplicates have a fixed place to compare.
    SQLite::Statement all(db, "SELECT comments FROM vaylo_diary_data WHERE dateRecorded >= 0 AND diaryNumber = ? "
                              "ORDER BY dateRecorded, id");
    all.bind(1, diary);
    while (all.executeStep()) {
        // A NULL comment still gets an entry, because the list must have one per exported record
        // for the line numbers to match.
        if (all.getColumn(0).isNull())
            d.exportedComments.push_back(std::nullopt);
        else
            d.exportedComments.push_back(QString::fromStdString(all.getColumn(0).getString()));
    }
    // comments != '' also drops NULL, since comparing NULL never counts as true. There is no limit
    // on the day here, so a comment on a negative day is in this list but not among the exported
    // ones.
    SQLite::Statement viewed(db, "SELECT comments FROM vaylo_diary_data WHERE diaryNumber = ? AND comments != '' "
                                 "ORDER BY dateRecorded, id");
    viewed.bind(1, diary);
    while (viewed.executeStep())
        d.viewedComments << QString::fromStdString(viewed.getColumn(0).getString());
    return d;
}

} // namespace

class HostileReports : public HostileData {
protected:
    // Every report of the screen shown, each without a failure; then the comments viewer and the
    // e-mail export, compared with what the diary's rows hold.
    void everyReport(ReportsScreen &s, int diary)
    {
        // The expected values come from the database before a button is pressed. The caller must
        // make sure that the diary has data, as the next check stops otherwise.
        const StoredDiary stored = storedDiary(paths, diary);
        ASSERT_FALSE(s.noData());
        const std::pair<const char *, std::function<void()>> buttons[] = {
            {"activityPie", [&] { s.activityPieChartButtonPressed(); }},
            {"symptomPie", [&] { s.symptomPieChartButtonPressed(); }},
            {"energyPie", [&] { s.energyPieChartButtonPressed(); }},
            {"activityBar", [&] { s.activityBarChartButtonPressed(); }},
            {"symptomLine", [&] { s.symptomLineChartButtonPressed(); }},
            {"activityLine", [&] { s.activityLineChartButtonPressed(); }},
            {"grid", [&] { s.initGrid(); }},
        };
        for (const auto &[name, press] : buttons) {
            SCOPED_TRACE(name);
            press();
            ASSERT_FALSE(app->popups().isOpen()) << app->popups().message().toStdString();
            // A diary without the energy button need not switch to that report, so the name is
            // checked for energyPie only when the button is shown.
            if (QString::fromLatin1(name) != u"energyPie" || s.energyButtonShown())
                EXPECT_EQ(s.currentReport(), name);
            // Days far beyond any diary's end give no chart a place of theirs.
            EXPECT_LE(s.grid().lineCount(), std::max(kLongestDiaryDays, s.diary().lastDay));
            // The bar chart is held to kLongestDiaryDays whatever the diary's last day is, while
            // the grid and the activity line chart may reach lastDay when that is larger.
            EXPECT_LE(s.barChart().daySlots.size(), std::size_t(kLongestDiaryDays));
            EXPECT_LE(s.activityLineChart().days.size(), std::size_t(std::max(kLongestDiaryDays, s.diary().lastDay)));
            if (s.currentReport() == u"symptomPie") {
                QStringList labels;
                for (const charts::PieWedge &w : s.pieChart().wedges)
                    labels << w.item.lab;
                EXPECT_TRUE(s.pieChart().nothingToShow || labels == s.diary().symptoms);
            }
            if (s.currentReport() == u"symptomLine") {
                QStringList lines;
                for (const charts::SymptomLine &l : s.symptomLineChart().lines)
                    lines << l.symptom;
                EXPECT_EQ(lines, s.diary().symptoms);
                // Whatever scores are stored, a plotted point must lie on the scale from 0 to 10.
                for (const charts::SymptomLine &l : s.symptomLineChart().lines)
                    for (int v : l.values)
                        EXPECT_TRUE(v >= 0 && v <= 10) << v;
            }
        }

        // The comments viewer: every comment, exactly, in day order, each on its date button.
        s.commentsPressed();
        ASSERT_FALSE(app->popups().isOpen());
        QStringList viewed;
        for (const DayComment &c : s.comments())
            viewed << c.comment;
        EXPECT_EQ(viewed, stored.viewedComments);
        // One index is used for buttons and comments alike below, so their counts must agree
        // before the loop.
        ASSERT_EQ(s.dateButtons().size(), qsizetype(s.comments().size()));
        for (int i = 0; i < int(s.comments().size()); ++i) {
            EXPECT_FALSE(s.dateButtons()[i].toMap().value("text").toString().isEmpty());
            s.dateButtonPressed(i);
            ASSERT_TRUE(app->popups().isOpen());
            EXPECT_EQ(app->popups().message(), stored.viewedComments[i]);
            // The pop-up must be closed before the next round, or the check that it is open would
            // pass without the next button doing anything.
            app->popups().firstPressed();   // Done
            ASSERT_FALSE(app->popups().isOpen());
        }

        // The e-mail: header names, one line per record with as many fields as the header, and
        // every comment as stored (its line breaks as the e-mail's CRLF).
        launcher.opened.clear();
        s.emailAllPressed();
        ASSERT_TRUE(app->popups().isOpen());
        // The first pop-up asks before anything is sent; going on from it hands one address to the
        // launcher, which was emptied so that an earlier export isn't counted.
        app->popups().nextPressed();
        EXPECT_FALSE(app->popups().isOpen()) << app->popups().message().toStdString();
        ASSERT_EQ(launcher.opened.size(), 1u);
        EXPECT_EQ(mailtoField(launcher.opened[0], "subject"), "Your data from the Vaylo Diary App");
        const auto body = mailtoField(launcher.opened[0], "body");
        ASSERT_TRUE(body);
        const auto lines = parseCsv(*body);
        // One line more than the records, for the header. Comments holding line breaks would raise
        // this count if the export did not quote them.
        ASSERT_EQ(lines.size(), stored.exportedComments.size() + 1);
        const QStringList &header = lines[0];
        // Besides the k symptoms a line has 54 fields: 1 in front, 4 after the symptoms, 48
        // segments and the comment. A header of 62 fields gives k = 8, the segments at 13 to 60
        // and the comment at 61.
        const int k = int(header.size()) - 54;
        // With no setting, or an empty one, there are no stored names to compare the header with.
        if (!stored.savedSymptoms.isEmpty() && stored.savedSymptoms != QStringList{QString()})
            EXPECT_EQ(header.mid(1, k), stored.savedSymptoms);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            SCOPED_TRACE("export line " + std::to_string(i));
            // Has to stop on a mismatch, since the fields below are reached by their position in
            // the header.
            ASSERT_EQ(lines[i].size(), header.size());
            const auto &comment = stored.exportedComments[i - 1];
            // NULL and an empty comment are exported alike, as the words No Comments.
            EXPECT_EQ(lines[i].back(), comment && !comment->isEmpty() ? withCrlf(*comment) : QString("No Comments"));
            for (int f = 1 + k + 4; f < 1 + k + 4 + 48; ++f)
                EXPECT_TRUE(QStringList({"none", "sleep", "rest", "low", "medium", "high"}).contains(lines[i][f]));
        }
    }
};

TEST_F(HostileReports, EveryReportOfTheCurrentDiaryItsCommentsAndItsExportComeThroughExactly)
{
    menuTo("menu_reports");
    ReportsScreen *s = screen<ReportsScreen>();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(app->popups().isOpen()) << app->popups().message().toStdString();
    EXPECT_EQ(s->diary().symptoms, symptomNames());
    // The grid must end at today, even though the database also holds records with day numbers far
    // beyond it.
    EXPECT_EQ(s->grid().lineCount(), kToday);
    everyReport(*s, kCurrent);
}

TEST_F(HostileReports, EveryArchivedDiaryOpensItsReportsFromTheArchive)
{
    for (int k = 0; k < int(archivedNumbers().size()); ++k) {
        SCOPED_TRACE("archive button " + std::to_string(k));
        // Opening a diary replaces the archive screen, so the archive is entered anew and its
        // pointer fetched again in each round.
        menuTo("menu_archive");
        ArchiveScreen *archive = screen<ArchiveScreen>();
        ASSERT_NE(archive, nullptr);
        archive->archiveButtonPressed(k);
        flushDeletes();
        ASSERT_FALSE(app->popups().isOpen()) << app->popups().message().toStdString();
        ReportsScreen *s = screen<ReportsScreen>();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->diary().diaryNumber, archivedNumbers()[std::size_t(k)]);
        if (!s->noData())
            everyReport(*s, s->diary().diaryNumber);
        // A failed ASSERT inside everyReport() returns only from that function. Without this check
        // the loop would go on with a screen in an unknown state.
        if (HasFatalFailure())
            return;
        // Back through the menu, as the user goes.
        app->bottomMenu().menuButtonPressed();
        app->bottomMenu().itemPressed("menu_home");
        flushDeletes();
        ASSERT_NE(screen<HomeScreen>(), nullptr);
    }
}
