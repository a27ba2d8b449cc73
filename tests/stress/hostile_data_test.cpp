// Every screen over a database holding hostile values (HostileDiary.h): nothing crashes, every page
// shows its defined values, what is text (comments, symptom names) comes through exactly, and the
// writes the pages then make are well-formed and touch nothing else.

#include "app/HomeScreen.h"
#include "screens/archive/ArchiveScreen.h"
#include "screens/archive/ArchivedDiary.h"
#include "screens/archive/NewDiaryPage.h"
#include "screens/recording/DayFlowScreen.h"
#include "screens/setup/SettingsPage.h"
#include "screens/setup/SetupWizard.h"
#include "storage/Encodings.h"
#include "tests/stress/HostileDiary.h"
#include "tests/stress/StoredRows.h"
#include "tests/support/AppFixture.h"

#include <QRegularExpression>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace vaylo;
using namespace vaylo::test;
using namespace vaylo::test::hostile;

namespace {

// The rows of every record but those of (diary, day), as stored.
Rows rowsBesides(const Paths &paths, int diary, int day)
{
    SQLite::Database db(paths.databaseFile().toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement q(db, "SELECT quote(id), quote(diaryNumber), quote(dateRecorded), quote(segments), "
                            "quote(dayComplete), quote(symptoms), quote(energyDomains), quote(comments) "
                            "FROM vaylo_diary_data WHERE NOT (diaryNumber IS ? AND dateRecorded IS ?) ORDER BY id");
    q.bind(1, diary);
    q.bind(2, day);
    Rows rows;
    while (q.executeStep()) {
        std::string row;
        for (int i = 0; i < 8; ++i)
            row += q.getColumn(i).getString() + "|";
        rows.push_back(row);
    }
    Rows settings;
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
    const auto text = [&](int i) -> std::optional<QString> {
        if (q.getColumn(i).isNull())
            return std::nullopt;
        return QString::fromStdString(q.getColumn(i).getString());
    };
    std::vector<DayRecord> out;
    while (q.executeStep()) {
        DayRecord r;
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

class HostileData : public AppFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(writeHostileDiary(paths));
        clock.set(now());
        start();
        ASSERT_TRUE(app->startupProblem().isEmpty());
        ASSERT_NE(screen<HomeScreen>(), nullptr);
    }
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
    std::vector<int> all(kToday);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(editing->offeredDays(), all);
    EXPECT_EQ(editing->dayButtons().size(), kToday);
}

// Each day through every page of the editing flow: what the pages show, what their next arrows
// and SAVE then store, and that nothing else changes.
TEST_F(HostileData, EveryPageOfAHostileDayShowsItsDefinedValuesAndStoresThemWellFormed)
{
    for (const Day &d : currentDays()) {
        SCOPED_TRACE("day " + std::to_string(d.day));
        const Rows others = rowsBesides(paths, kCurrent, d.day);
        menuTo("menu_edit_date");
        DayFlowScreen *s = screen<DayFlowScreen>();
        ASSERT_NE(s, nullptr);
        s->dayPressed(d.day);
        ASSERT_EQ(s->currentPage(), DayFlowScreen::Page::Activity);
        EXPECT_EQ(s->activity()->circleStates(), d.circles);
        EXPECT_EQ(s->activity()->circleNames().size(), 48);
        const QString shownSegments = encodings::formatSegments(s->activity()->segments());
        s->nextPressed01();
        ASSERT_FALSE(app->popups().isOpen()) << app->popups().message().toStdString();

        ASSERT_EQ(s->currentPage(), DayFlowScreen::Page::Symptoms);
        EXPECT_EQ(labelsOf(s->symptoms()->sliders()), symptomNames());   // exactly as stored
        EXPECT_EQ(valuesOf(s->symptoms()->sliders()), d.scores);
        const QString shownScores = s->symptoms()->scoresText();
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
        box->focusGained();
        box->focusLost();
        EXPECT_EQ(box->text(), d.commentShown);
        box->savePressed();
        ASSERT_FALSE(app->popups().isOpen()) << app->popups().message().toStdString();

        // Every record of the day now holds what the pages showed, in the stored encodings.
        const auto records = recordsOf(paths, kCurrent, d.day);
        ASSERT_FALSE(records.empty());
        for (const DayRecord &r : records) {
            EXPECT_EQ(r.segments, shownSegments);
            EXPECT_TRUE(encodings::segmentsWellFormed(r.segments));
            EXPECT_EQ(r.dayComplete, encodings::dayCompleteText(encodings::parseSegments(r.segments)));
            EXPECT_EQ(r.symptoms, shownScores);
            EXPECT_EQ(r.energyDomains, encodings::formatEnergySplit(d.split));
            if (box->showingPlaceholder() || d.commentShown.isEmpty())
                EXPECT_FALSE(r.comments && r.comments != d.commentShown) << "the box stored a text it did not show";
            else
                EXPECT_EQ(r.comments, d.commentShown);   // the round trip of the text, to the last unit
        }
        EXPECT_EQ(rowsBesides(paths, kCurrent, d.day), others);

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
        EXPECT_EQ(b.archiveEstimated, estimates.at(n));
        EXPECT_GE(b.calculatedArchiveBaseline, 0);
        EXPECT_LE(b.calculatedArchiveBaseline, 10);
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
    const auto storeBefore = SettingsStore(paths.settingsFile()).values();
    const Rows rowsBefore = rowsBesides(paths, -1, -1);

    page->newDiaryPressed();
    flushDeletes();
    EXPECT_EQ(screen<SetupWizard>(), nullptr) << "the new diary took number " << app->state.diaryNumber;
    ASSERT_EQ(screen<NewDiaryPage>(), page);
    EXPECT_TRUE(app->popups().isOpen());
    EXPECT_EQ(app->popups().textElement(), "failureText");
    app->popups().closePressed();

    page->deleteDiaryPressed();
    app->popups().firstPressed();   // confirmDelete
    flushDeletes();
    EXPECT_EQ(screen<SetupWizard>(), nullptr) << "the deletion went on to number " << app->state.diaryNumber;
    ASSERT_EQ(screen<NewDiaryPage>(), page);
    EXPECT_TRUE(app->popups().isOpen());
    EXPECT_EQ(app->popups().textElement(), "failureText");

    EXPECT_EQ(app->state.diaryNumber, kCurrent);
    EXPECT_EQ(SettingsStore(paths.settingsFile()).values(), storeBefore);
    EXPECT_EQ(rowsBesides(paths, -1, -1), rowsBefore);
}
