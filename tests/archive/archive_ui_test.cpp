// The new-diary page and the archive through the real window: what the user sees and taps.

#include "app/DiaryApplication.h"
#include "screens/archive/ArchiveGrid.h"
#include "screens/archive/ArchiveScreen.h"
#include "screens/archive/NewDiaryPage.h"
#include "screens/reports/ReportsScreen.h"
#include "screens/setup/SetupWizard.h"
#include "tests/archive/ArchiveFixture.h"
#include "tests/support/UiDriver.h"

#include "assets/Palette.h"

#include <QAccessible>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace vaylo;
using namespace vaylo::test;

namespace {

QString accessibleName(QQuickItem *item)
{
    QAccessibleInterface *a = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return a ? a->text(QAccessible::Name) : QString();
}


} // namespace

class ArchiveUi : public ArchiveFixture {
protected:
    std::unique_ptr<DiaryApplication> diary;
    std::unique_ptr<UiDriver> ui;

    void launchWindow()
    {
        diary = std::make_unique<DiaryApplication>(DiaryApplication::Options{paths, &clock, &launcher, &photos});
        ASSERT_TRUE(diary->start());
        ui = std::make_unique<UiDriver>(diary->window());
        ui->settle();
    }
    void goTo(const QString &item)
    {
        ASSERT_TRUE(ui->tap("menu_button"));
        ASSERT_TRUE(ui->tap(item));
    }
    void shot(const QString &name)
    {
        if (!qEnvironmentVariableIsEmpty("VAYLO_SCREENSHOT_DIR"))
            ui->grab().save(qEnvironmentVariable("VAYLO_SCREENSHOT_DIR") + "/arc-" + name + ".png");
    }
    void TearDown() override
    {
        ui.reset();
        diary.reset();
        flushDeletes();
    }
};

TEST_F(ArchiveUi, DeleteAskedThenKeptThenConfirmed)
{
    seedDiaries(2, 2);
    launchWindow();
    goTo("menu_new_diary");
    ASSERT_NE(dynamic_cast<NewDiaryPage *>(diary->app().screen()), nullptr);
    ASSERT_TRUE(ui->isShown("newDiaryIntroText"));
    EXPECT_TRUE(ui->isShown("logo"));
    EXPECT_EQ(accessibleName(ui->find("newDiaryButton")), "New Diary");
    EXPECT_EQ(accessibleName(ui->find("deleteDiaryButton")), "DELETE DIARY");
    EXPECT_TRUE(ui->isShown("menu_button"));
    expectEveryButtonNamed(diary->window()->contentItem());
    shot("new-diary");

    ASSERT_TRUE(ui->tap("deleteDiaryButton"));
    ASSERT_TRUE(ui->isShown("deleteTitle"));
    EXPECT_TRUE(ui->isShown("deleteText"));
    EXPECT_EQ(accessibleName(ui->find("confirmDelete")), "Delete diary");
    EXPECT_EQ(accessibleName(ui->find("doNotDelete")), "Keep diary");
    expectEveryButtonNamed(diary->window()->contentItem());
    shot("delete-confirmation");
    // A tap on the page beneath reaches only the cover.
    ui->tap("whiteBackgroundCover");
    EXPECT_TRUE(ui->isShown("deleteTitle"));

    ASSERT_TRUE(ui->tap("doNotDelete"));
    EXPECT_FALSE(ui->isShown("deleteTitle"));
    EXPECT_EQ(rowsOf(2), 5);

    ASSERT_TRUE(ui->tap("deleteDiaryButton"));
    ASSERT_TRUE(ui->tap("confirmDelete"));
    EXPECT_NE(dynamic_cast<SetupWizard *>(diary->app().screen()), nullptr);
    EXPECT_EQ(rowsOf(2), 0);
    EXPECT_EQ(diary->app().state.diaryNumber, 3);
    EXPECT_FALSE(ui->isShown("newDiaryIntroText"));
    EXPECT_FALSE(ui->isShown("menu_button"));
    // The set-up wizard of the next diary.
    EXPECT_TRUE(ui->isShown("page1"));
}

TEST_F(ArchiveUi, ManyArchivedDiariesScrollAndEveryOneIsReachable)
{
    seedDiaries(20, 20, 0);
    launchWindow();
    goTo("menu_archive");
    ASSERT_TRUE(ui->isShown("archiveTitle1"));
    EXPECT_FALSE(ui->isShown("noArchiveWarning"));
    EXPECT_EQ(accessibleName(ui->find("archiveButton0")), "1 March 2024");
    EXPECT_EQ(ui->textOf("archiveButton2"), "3 March 2024");
    EXPECT_EQ(accessibleName(ui->find("archiveButton18")), "19 March 2024");
    expectEveryButtonNamed(diary->window()->contentItem());
    shot("archive");

    auto *list = ui->find("archiveList");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->property("interactive").toBool());
    QQuickItem *last = ui->find("archiveButton18");
    const auto bottomOf = [&](QQuickItem *item) { return item->mapToItem(list, QPointF(0, item->height())).y(); };
    EXPECT_GT(bottomOf(last), list->height()) << "the seventh row starts below the list's area";

    // A finger drags the list up until the last row is in view.
    const QPointF from = ui->centreOf(list) + QPointF(0, 100);   // window pixels, within the list
    for (int i = 0; i < 4 && bottomOf(last) > list->height(); ++i) {
        ui->drag(from, from - QPointF(0, 250));
        processEventsUntil([&] { return !list->property("moving").toBool(); });
    }
    EXPECT_LE(bottomOf(last), list->height() + 0.5);
    EXPECT_GE(last->mapToItem(list, QPointF(0, 0)).y(), 0);
    shot("archive-scrolled");
}

// Every archived diary has its button, whatever the number of diaries: in its row and column,
// labelled by its start date for the eye and for a screen reader, and a press of it (a tap, or a
// screen reader's press) opens that diary's reports. Rows below the list's area come into it
// when the list is scrolled to its end, where the last row stands just above the menu bar.
TEST_F(ArchiveUi, EveryButtonInItsPlaceNamedAndPressedWhateverTheNumberOfDiaries)
{
    const struct {
        int archived;
        bool scrolls;
    } cases[] = {{1, false}, {4, false}, {16, true}};
    // The list's area, from below the title down to the closed menu bar.
    constexpr double kListArea = 1536 - 420 - 180;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.archived) + " archived diaries");
        TearDown();
        QDir(paths.storageDir).removeRecursively();
        QDir().mkpath(paths.storageDir);
        seedDiaries(c.archived + 1, c.archived + 1, 0);
        launchWindow();
        goTo("menu_archive");
        auto *archive = dynamic_cast<ArchiveScreen *>(diary->app().screen());
        ASSERT_NE(archive, nullptr);
        ASSERT_EQ(archive->buttons().size(), std::size_t(c.archived));
        QQuickItem *list = ui->find("archiveList");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->property("interactive").toBool(), c.scrolls);
        EXPECT_EQ(ui->isShown("archiveScrollBar"), c.scrolls);
        EXPECT_FALSE(ui->isShown(QStringLiteral("archiveButton%1").arg(c.archived)));
        if (c.scrolls) {
            // A finger drags the list up as far as it goes.
            const QPointF from = ui->centreOf(list);
            for (int i = 0; i < 3; ++i) {
                ui->drag(from, from - QPointF(0, 200));
                processEventsUntil([&] { return !list->property("moving").toBool(); });
            }
        }
        expectEveryButtonNamed(diary->window()->contentItem());

        for (int k = c.archived - 1; k >= 0; k -= std::max(1, c.archived / 4)) {
            SCOPED_TRACE(k);
            const ArchiveButton &b = archive->buttons()[std::size_t(k)];
            QQuickItem *button = ui->find(QStringLiteral("archiveButton%1").arg(k));
            if (!button) {
                // Above the rows kept built: scrolled out of reach in this case only.
                EXPECT_TRUE(c.scrolls);
                EXPECT_LT(b.row, archive->buttons().back().row - 4);
                continue;
            }
            EXPECT_EQ(ui->textOf(QStringLiteral("archiveButton%1").arg(k)), b.label);
            EXPECT_EQ(accessibleName(button), b.label);
            const QPointF inList = button->mapToItem(list, QPointF(0, 0)) + QPointF(0, list->property("contentY").toDouble());
            EXPECT_EQ(inList, QPointF(b.x, b.y));
        }
        // The last button is in view at the end of the list and opens the newest archived diary.
        QQuickItem *last = ui->find(QStringLiteral("archiveButton%1").arg(c.archived - 1));
        ASSERT_NE(last, nullptr);
        const double bottom = last->mapToItem(list, QPointF(0, last->height())).y();
        if (c.scrolls)
            EXPECT_NEAR(bottom, kListArea, 0.5);
        else
            EXPECT_LE(bottom, kListArea);
        QAccessibleInterface *a = accessible(last);
        ASSERT_NE(a, nullptr);
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        ui->settle();
        auto *reports = dynamic_cast<ReportsScreen *>(diary->app().screen());
        ASSERT_NE(reports, nullptr);
        EXPECT_EQ(reports->diary().diaryNumber, c.archived);

        // A tap on the first one opens the oldest.
        goTo("menu_archive");
        ASSERT_TRUE(ui->tap("archiveButton0"));
        reports = dynamic_cast<ReportsScreen *>(diary->app().screen());
        ASSERT_NE(reports, nullptr);
        EXPECT_EQ(reports->diary().diaryNumber, 1);
    }
}

// What the buttons show stays in their places through a press, a drag of the list and a press let
// go outside: each button's box where the button is, in its pressed colour only while held.
TEST_F(ArchiveUi, ButtonsAreDrawnInTheirPlacesThroughPressesAndScrolls)
{
    seedDiaries(20, 20, 0);
    launchWindow();
    goTo("menu_archive");
    QQuickWindow *window = diary->window();
    const Colours &colours = ThemePalette::instance().colours();
    // The colour drawn half way down a button, `x` units from its left edge.
    const auto colourAt = [&](const QImage &shown, QQuickItem *button, double x) {
        const QPointF at = button->mapToScene(QPointF(x, button->height() / 2)) * window->effectiveDevicePixelRatio();
        return QColor(shown.pixel(at.toPoint())).rgb();
    };
    const auto expectEveryBoxInPlace = [&](const char *when, QQuickItem *held) {
        SCOPED_TRACE(when);
        const QImage shown = ui->grab();
        QQuickItem *list = ui->find("archiveList");
        const QRectF area = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        int seen = 0;
        for (int k = 0; k < 19; ++k) {
            QQuickItem *button = ui->find(QStringLiteral("archiveButton%1").arg(k));
            if (!button || !area.contains(button->mapToScene(QPointF(24, button->height() / 2))))
                continue;
            ++seen;
            // Its box just inside both edges, not its label; the page just outside.
            const QRgb box = (button == held ? colours.yellowPressed : colours.yellow).rgb();
            EXPECT_EQ(colourAt(shown, button, 24), box) << k;
            EXPECT_EQ(colourAt(shown, button, button->width() - 24), box) << k;
            EXPECT_EQ(colourAt(shown, button, button->width() + 16), colours.background.rgb()) << k;
        }
        EXPECT_GE(seen, 12);
        // Nothing of a button above the list: the title's corner shows the page (inside the
        // design, which a large window centres in margin).
        const QPointF corner = ui->find("design")->mapToScene(QPointF(8, 8)) * window->effectiveDevicePixelRatio();
        EXPECT_EQ(QColor(shown.pixel(corner.toPoint())).rgb(), colours.background.rgb());
    };
    expectEveryBoxInPlace("first shown", nullptr);

    QQuickItem *held = ui->find("archiveButton4");
    ASSERT_NE(held, nullptr);
    const QPoint at = ui->centreOf(held).toPoint();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
    expectEveryBoxInPlace("held", held);
    // Let go outside the button: nothing opens, and it looks as before.
    QTest::mouseMove(window, at + QPoint(0, 200));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at + QPoint(0, 200));
    EXPECT_NE(dynamic_cast<ArchiveScreen *>(diary->app().screen()), nullptr);
    expectEveryBoxInPlace("let go", nullptr);

    // A finger drags the list up: the rows move, the boxes with them.
    QQuickItem *list = ui->find("archiveList");
    ui->drag(ui->centreOf(list), ui->centreOf(list) - QPointF(0, 120));
    processEventsUntil([&] { return !list->property("moving").toBool(); });
    ASSERT_GT(list->property("contentY").toDouble(), 0);
    expectEveryBoxInPlace("scrolled", nullptr);

    // A larger window: every button drawn again, at the window's new pixels.
    const auto drawnAtWindowPixels = [&] {
        for (int k = 0; k < 19; ++k) {
            auto *button = qobject_cast<ArchiveGridButton *>(ui->find(QStringLiteral("archiveButton%1").arg(k)));
            if (button && button->drawnPixels() != wholeBoxPixels(*button, pixelsPerUnitOf(*button)))
                return false;
        }
        return true;
    };
    EXPECT_TRUE(drawnAtWindowPixels());
    window->resize(1440, 1080);
    processEventsUntil([&] { return window->width() == 1440; });
    ui->grab();
    EXPECT_TRUE(drawnAtWindowPixels());
    expectEveryBoxInPlace("resized", nullptr);
}

TEST_F(ArchiveUi, NoArchivedDiaryYet)
{
    seedDiary({});
    launchWindow();
    goTo("menu_archive");
    ASSERT_TRUE(ui->isShown("noArchiveWarning"));
    EXPECT_FALSE(ui->isShown("archiveButton0"));
    EXPECT_TRUE(ui->isShown("menu_button"));
    shot("no-archive");
}
