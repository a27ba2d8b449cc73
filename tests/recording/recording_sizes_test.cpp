// The recording screens at every window size: the day list, each page of a day, one stroke
// painting on a phone upright, and what is in progress kept when the window turns.
#include "app/DiaryApplication.h"
#include "app/Translations.h"
#include "screens/recording/ActivityPage.h"
#include "screens/recording/DayFlowScreen.h"
#include "storage/SettingsStore.h"
#include "storage/StoredSetup.h"
#include "tests/support/AppFixture.h"
#include "tests/support/UiDriver.h"
#include "tests/support/WindowSizes.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>

using namespace vaylo;
using namespace vaylo::test;

namespace {

// A name long enough to wrap on a phone and to be cut short on the wide screens.
const QString kLongOwnSymptom =
    QStringLiteral("Aching in the muscles of the neck and shoulders after sitting up for long");

class RecordingSizes : public AppFixture {
protected:
    void SetUp() override
    {
        DiarySetup setup;
        setup.start = at(2025, 3, 1, 8, 0);
        setup.energyDomains = true;
        setup.symptoms = {"Exhaustion", "PENE", "Joint Pain", "Headache", "Sleep problems", "Brain fog",
                          "Nausea", "Dizziness", "Sore throat", kLongOwnSymptom};
        setup.ownSymptoms = {kLongOwnSymptom};
        seedDiary(setup);
        seedDay(1, 1, segments(20, "sleep", "low"));
        clock.set(at(2025, 3, 3, 9, 5));   // day 3
        if (!language.isEmpty()) {
            // The language chosen on the settings page, as the next start finds it.
            SettingsStore store(paths.settingsFile());
            storedSetup::writeLanguage(store, language);
            store.flush();
        }
        diary = std::make_unique<DiaryApplication>(DiaryApplication::Options{paths, &clock, &launcher, &photos});
        ASSERT_TRUE(diary->start());
        ui = std::make_unique<UiDriver>(diary->window());
    }
    void TearDown() override
    {
        ui.reset();
        diary.reset();
        Translations::instance().use(QString());
    }
    QQuickWindow &window() { return *diary->window(); }
    DayFlowScreen *flow() { return dynamic_cast<DayFlowScreen *>(diary->app().screen()); }
    QPointF circle(int i) { return ui->centreOf(ui->find(QStringLiteral("activityCircle%1").arg(i))); }
    QString circleState(int i) { return ui->find(QStringLiteral("activityCircle%1").arg(i))->state(); }
    void type(const char *text)
    {
        for (const char *c = text; *c; ++c)
            QTest::keyClick(&window(), *c);
    }
    void openDay3()
    {
        ASSERT_TRUE(ui->tap("yellowButton"));   // CONTINUE DIARY
        ASSERT_TRUE(ui->tap("mediumYellowButton3"));
        ASSERT_TRUE(ui->isShown("continueDiaryTitle"));
    }

    // Each page of day 3 in turn, from the day list to the comments:
    // `check` is given each screen's name and whether it is checked with the phone turned too.
    void walkTheDay(const std::function<void(const QString &)> &check)
    {
        ASSERT_TRUE(ui->tap("yellowButton"));
        ASSERT_TRUE(ui->isShown("continueTitle2"));
        check("day-list");

        ASSERT_TRUE(ui->tap("mediumYellowButton3"));
        ASSERT_TRUE(ui->tap("activityButtonMedium"));
        ASSERT_TRUE(ui->tap("sameAsButton"));
        check("activity");

        ASSERT_TRUE(ui->tap("next_page"));
        ASSERT_TRUE(ui->isShown("continueDiaryTitle2"));
        check("symptoms");
        ASSERT_TRUE(ui->tap("next_page"));   // the second group, with the long own symptom
        ASSERT_TRUE(ui->isShown("symptomSlider9"));
        check("symptoms-more");
        ASSERT_TRUE(ui->tap("next_page"));

        ASSERT_TRUE(ui->isShown("continueDiaryEnergyDomains"));
        check("energy");
        ASSERT_TRUE(ui->tap("next_page"));

        ASSERT_TRUE(ui->isShown("continueDiaryTitle3"));
        check("comments");
    }

    QString language;   // empty: English, the source language
    std::unique_ptr<DiaryApplication> diary;
    std::unique_ptr<UiDriver> ui;
};

// The same diary in German, French or Spanish.
class RecordingSizesInLanguage : public RecordingSizes, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        language = QString::fromLatin1(GetParam());
        RecordingSizes::SetUp();
    }
};

} // namespace

TEST_F(RecordingSizes, EveryPageOfADayFitsEveryWindow)
{
    walkTheDay([&](const QString &screen) { checkEverySizeAndTurned(window(), screen); });
}

// Each language's longer words (German's above all) wrap or fit: nothing reaches out of the
// window or over another control.
TEST_P(RecordingSizesInLanguage, EveryPageOfADayFitsTheWindowInTheLanguage)
{
    ASSERT_EQ(Translations::instance().language(), language);
    const auto check = [&](const QString &screen) {
        checkEverySizeAndTurned(window(), QStringLiteral("%1-%2").arg(screen, language));
    };
    ASSERT_TRUE(ui->tap("menu_button"));
    ASSERT_TRUE(ui->tap("menu_edit_date"));
    ASSERT_TRUE(ui->isShown("editDateTitle"));
    check("edit-date");
    ASSERT_TRUE(ui->tap("menu_button"));
    ASSERT_TRUE(ui->tap("menu_home"));
    walkTheDay(check);
}

INSTANTIATE_TEST_SUITE_P(Languages, RecordingSizesInLanguage, ::testing::Values("de", "fr", "es"),
                         [](const auto &info) { return std::string(info.param); });

TEST_F(RecordingSizes, TheEditingListFitsEveryWindow)
{
    ASSERT_TRUE(ui->tap("menu_button"));
    ASSERT_TRUE(ui->tap("menu_edit_date"));
    ASSERT_TRUE(ui->isShown("editDateTitle"));
    checkEverySizeAndTurned(window(), "edit-date");
}

TEST_F(RecordingSizes, ALongSymptomNameIsWholeOnAPhoneAndEndsAtItsValueBoxOnTheWideScreens)
{
    openDay3();
    ASSERT_TRUE(ui->tap("next_page"));
    ASSERT_TRUE(ui->tap("next_page"));
    QQuickItem *slider = ui->find("symptomSlider9");
    ASSERT_NE(slider, nullptr);
    const std::function<QQuickItem *(QQuickItem *)> labelOf = [&](QQuickItem *row) -> QQuickItem * {
        for (QQuickItem *c : row->childItems()) {
            if (c->objectName() == QLatin1String("symptomText"))
                return c;
            if (QQuickItem *inner = labelOf(c))
                return inner;
        }
        return nullptr;
    };
    for (QSize size : {QSize(1280, 800), QSize(1920, 1080), QSize(1024, 768)}) {
        SCOPED_TRACE(size.width());
        resizeWindow(window(), size);
        QQuickItem *row = ui->find("symptomRow9");
        ASSERT_NE(row, nullptr);
        QQuickItem *label = labelOf(row);
        slider = ui->find("symptomSlider9");
        ASSERT_NE(label, nullptr);
        const QRectF text = label->mapRectToScene(QRectF(0, 0, std::min(label->width(), label->property("contentWidth").toDouble()), label->height()));
        const QRectF control = slider->mapRectToScene(QRectF(0, 0, slider->width(), slider->height()));
        EXPECT_LE(text.right(), control.right() + 0.5) << "the name runs past its value box";
        // The name sits nearer its own slider than the row above's.
        QQuickItem *above = ui->find("symptomSlider8");
        ASSERT_NE(above, nullptr);
        const QRectF aboveBox = above->mapRectToScene(QRectF(0, 0, above->width(), above->height()));
        EXPECT_LT(control.top() - text.bottom(), text.top() - aboveBox.bottom());
    }
    for (QSize size : {QSize(360, 720), QSize(800, 1280)}) {
        SCOPED_TRACE(size.width());
        resizeWindow(window(), size);
        QQuickItem *label = labelOf(ui->find("symptomRow9"));
        ASSERT_NE(label, nullptr);
        // Whole, on more than one line on the phone, above a slider as wide as the page.
        EXPECT_FALSE(label->property("truncated").toBool());
        EXPECT_EQ(label->property("text").toString(), kLongOwnSymptom);
        if (size.width() == 360)
            EXPECT_GT(label->property("lineCount").toInt(), 1);
        slider = ui->find("symptomSlider9");
        const QRectF control = slider->mapRectToScene(QRectF(0, 0, slider->width(), slider->height()));
        const QRectF text = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
        EXPECT_GE(control.top(), text.bottom() - 0.5);
        EXPECT_LE(control.top() - text.bottom(), 12);
        // The slider still answers its value to a screen reader, and takes one.
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(slider);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(a->valueInterface(), nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), kLongOwnSymptom);
        a->valueInterface()->setCurrentValue(size.width() == 360 ? 6 : 3);
        ui->settle();
        EXPECT_EQ(a->valueInterface()->currentValue().toInt(), size.width() == 360 ? 6 : 3);
        // The track across the page's column, less the knob's overhang.
        EXPECT_GT(control.width(), std::min(size.width() - 32, 600) - 56);
    }
}

TEST_F(RecordingSizes, OneStrokeOnAPhonePaintsEveryHalfHourItPasses)
{
    openDay3();
    resizeWindow(window(), QSize(360, 720));
    ActivityPage *page = flow()->activity();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->hoursPerBlock(), 6);   // four blocks of six hours
    ASSERT_TRUE(ui->tap("activityButtonLow"));
    for (int i = 0; i < 48; ++i) {
        QQuickItem *c = ui->find(QStringLiteral("activityCircle%1").arg(i));
        ASSERT_NE(c, nullptr);
        EXPECT_GE(c->width(), 48);
    }

    // One press: along the first block's upper row (00:00 to 05:00), down through the lower
    // circle of 05:00 into the next block (11:00), then back left and up across 10:00 and 04:00, in
    // moves of a few points only, as a quick finger reports them.
    const std::vector<QPointF> path = {circle(0), circle(10), circle(23), circle(20) + QPointF(0, -4), circle(8)};
    QTest::mousePress(&window(), Qt::LeftButton, {}, path.front().toPoint());
    for (size_t leg = 1; leg < path.size(); ++leg) {
        for (int step = 1; step <= 2; ++step) {
            const QPointF p = path[leg - 1] + (path[leg] - path[leg - 1]) * (step / 2.0);
            QTest::mouseMove(&window(), p.toPoint());
        }
    }
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, path.back().toPoint());
    ui->settle();

    // 00:00 to 05:00 (upper), 05:30 and 11:00 to 11:30 (down the last column), 10:00 (back
    // left), 04:30 and 04:00 (up across the band).
    const std::vector<int> passed = {0, 2, 4, 6, 8, 10, 11, 22, 23, 20, 9, 8};
    QStringList expected(48, "default");
    for (int i : passed)
        expected[i] = "low";
    EXPECT_EQ(page->circleStates(), expected);
    for (int i = 0; i < 48; ++i)
        EXPECT_EQ(circleState(i), expected[i]) << i;
}

TEST_F(RecordingSizes, AHalfPaintedDayAndACommentBeingTypedStayWhenTheWindowTurns)
{
    openDay3();
    resizeWindow(window(), QSize(360, 720));
    ActivityPage *page = flow()->activity();
    ASSERT_TRUE(ui->tap("activityButtonRest"));
    ui->drag(circle(0), circle(10), 3);
    ASSERT_TRUE(ui->tap("activityCircle13"));
    const QStringList painted = page->circleStates();
    ASSERT_EQ(painted.count("rest"), 7);

    // Turned: more hours to a block across the width, every circle as it was, and a stroke in
    // the new arrangement paints on the same day.
    resizeWindow(window(), QSize(720, 360));
    EXPECT_GT(page->hoursPerBlock(), 6);
    EXPECT_EQ(page->circleStates(), painted);
    for (int i = 0; i < 48; ++i)
        EXPECT_EQ(circleState(i), painted[i]) << i;
    EXPECT_EQ(page->activeButton(), "rest");
    EXPECT_TRUE(ui->isShown("next_page"));
    // A phone sideways is short: the buttons in one row, every control still whole and apart.
    checkScreenAtSize(window(), "activity-sideways", WindowSize{720, 360, "a phone sideways"}, false);
    ASSERT_TRUE(ui->tap("activityButtonHigh"));
    ui->drag(circle(2), circle(6), 2);
    QStringList more = painted;
    for (int i : {2, 4, 6})
        more[i] = "high";
    EXPECT_EQ(page->circleStates(), more);
    // And back upright, then to the wide design.
    resizeWindow(window(), QSize(360, 720));
    EXPECT_EQ(page->circleStates(), more);
    resizeWindow(window(), QSize(1280, 800));
    for (int i = 0; i < 48; ++i)
        EXPECT_EQ(circleState(i), more[i]) << i;

    // The comment: typed on the phone, kept through turns and the change to the wide design.
    ASSERT_TRUE(ui->tap("next_page"));
    ASSERT_TRUE(ui->tap("next_page"));
    ASSERT_TRUE(ui->tap("next_page"));
    ASSERT_TRUE(ui->tap("next_page"));
    ASSERT_TRUE(ui->isShown("continueDiaryTitle3"));
    resizeWindow(window(), QSize(360, 720));
    ASSERT_TRUE(ui->tap("input"));
    type("Slept badly");
    ui->settle();
    const auto typed = [&] { return ui->find("input")->property("text").toString(); };
    ASSERT_EQ(typed(), "Slept badly");
    for (QSize size : {QSize(720, 360), QSize(1280, 800), QSize(360, 720)}) {
        SCOPED_TRACE(size.width());
        resizeWindow(window(), size);
        EXPECT_EQ(typed(), "Slept badly");
    }
    // Still writing after the turns: what follows joins it.
    ASSERT_TRUE(ui->tap("input"));
    QTest::keyClick(&window(), Qt::Key_End);
    type(".");
    ASSERT_TRUE(ui->tap("saveButton"));
    EXPECT_EQ(flow()->commentBox()->text(), "Slept badly.");
}
