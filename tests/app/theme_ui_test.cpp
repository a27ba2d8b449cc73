// The look through the real window: "Low light" switched on in the settings, every screen, pop-up,
// chart and the menu dark at once, the charts' text at the small size, the printed clinic report
// still light; and the theme at first start and after a restart. With VAYLO_SCREENSHOT_DIR set,
// every screen is saved there as theme-*.png.
#include "app/DiaryApplication.h"
#include "assets/Palette.h"
#include "tests/reports/ReportsFixture.h"
#include "tests/support/UiDriver.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QPalette>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>

#include <map>

using namespace vaylo;
using namespace vaylo::test;

namespace {

// How much of a picture is light (lightness above 80%), and its commonest colour: the page.
struct Brightness {
    double lightShare = 0;
    QColor page;
};

Brightness brightnessOf(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    qint64 light = 0;
    qint64 all = 0;
    for (int y = 0; y < image.height(); y += 2) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); x += 2) {
            const QRgb p = line[x] | 0xFF000000;
            ++counts[p];
            ++all;
            if (QColor(p).lightnessF() > 0.8)
                ++light;
        }
    }
    Brightness b;
    b.lightShare = all ? double(light) / double(all) : 0;
    int most = 0;
    for (const auto &[rgb, n] : counts) {
        if (n > most) {
            most = n;
            b.page = QColor(rgb);
        }
    }
    return b;
}

} // namespace

class ThemeUi : public ReportsFixture {
protected:
    std::unique_ptr<DiaryApplication> diary;
    std::unique_ptr<UiDriver> ui;

    void launch()
    {
        ui.reset();
        diary.reset();
        flushDeletes();
        diary = std::make_unique<DiaryApplication>(DiaryApplication::Options{paths, &clock, &launcher, &photos});
        ASSERT_TRUE(diary->start());
        ui = std::make_unique<UiDriver>(diary->window());
        ui->settle();
    }
    void viaMenu(const char *item)
    {
        if (!ui->isShown(item))   // the menu is closed
            ASSERT_TRUE(ui->tap("menu_button")) << item;
        ASSERT_TRUE(ui->tap(item)) << item;
        ui->settle();
    }
    ReportsScreen *reports() const { return dynamic_cast<ReportsScreen *>(diary->app().screen()); }

    // What the window shows is dark: a dark page, little that is light (text, the yellow buttons).
    void expectDark(const QString &name)
    {
        SCOPED_TRACE(name.toStdString());
        const QImage image = ui->grab();
        if (!qEnvironmentVariableIsEmpty("VAYLO_SCREENSHOT_DIR"))
            image.save(qEnvironmentVariable("VAYLO_SCREENSHOT_DIR") + "/theme-" + name + ".png");
        const Brightness b = brightnessOf(image);
        EXPECT_LT(b.page.lightnessF(), 0.2) << b.page.name().toStdString();
        EXPECT_LT(b.lightShare, 0.12);
    }

    // Every text the charts of the report on show drew is at least the small type size.
    void expectChartTextReadable()
    {
        ReportsScreen *r = reports();
        ASSERT_NE(r, nullptr);
        int texts = 0;
        for (const Drawing &d : {r->gridDrawing(), r->activityPieDrawing(), r->pieDrawing(), r->barDrawing(),
                                 r->lineDrawing(), r->reportDrawing()}) {
            for (const DrawCommand &c : d.commands) {
                if (c.op != DrawCommand::Op::Text)
                    continue;
                ++texts;
                EXPECT_GE(c.style.size, kSmallTextSize) << c.text.toStdString();
                // In the theme's text colours, never the light theme's dark ones.
                EXPECT_TRUE(c.style.colour == lowLightColours().text || c.style.colour == lowLightColours().mutedText)
                    << c.text.toStdString() << " " << c.style.colour.name().toStdString();
            }
        }
        // And what the view sets over and around them (keys, scales, pie labels, hours).
        QList<QQuickItem *> items{diary->window()->contentItem()};
        while (!items.isEmpty()) {
            QQuickItem *item = items.takeLast();
            if (!item->isVisible())
                continue;
            items << item->childItems();
            if (!item->inherits("QQuickText"))
                continue;
            const QRectF box = item->mapRectToItem(ui->find("design"), item->boundingRect());
            if (box.left() >= ReportsScreen::kReportAreaWidth || box.top() > vaylo::kReportAreaBottom
                || item->property("text").toString().isEmpty())
                continue;
            ++texts;
            const double scale = item->mapRectToItem(ui->find("design"), QRectF(0, 0, 100, 100)).height() / 100;
            EXPECT_GE(item->property("font").value<QFont>().pixelSize() * scale, kSmallTextSize - 0.5)
                << item->property("text").toString().toStdString();
        }
        EXPECT_GT(texts, 0);
    }

    void TearDown() override
    {
        ui.reset();
        diary.reset();
        flushDeletes();
        ThemePalette::instance().setLowLight(false);
    }
};

TEST_F(ThemeUi, LowLightFromTheSettingsDarkensEveryScreenAtOnceAndIsKept)
{
    DiarySetup d = richDiary();
    d.weeks = 8;   // still being kept: the day's pages are open
    writeStore(d);
    launch();
    EXPECT_FALSE(ThemePalette::instance().lowLight());   // the offscreen desktop is light
    viaMenu("menu_settings");
    QQuickItem *lowLight = ui->find("lowLight");
    ASSERT_NE(lowLight, nullptr);
    QAccessibleInterface *a = accessible(lowLight);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), "Low light");
    EXPECT_EQ(a->role(), QAccessible::CheckBox);
    EXPECT_FALSE(a->state().checked);
    ASSERT_TRUE(ui->tapItem(lowLight));
    EXPECT_TRUE(ThemePalette::instance().lowLight());
    EXPECT_TRUE(accessible(lowLight)->state().checked);
    EXPECT_EQ(SettingsStore(paths.settingsFile()).boolValue("lowLight"), true);   // kept at once, no Save
    expectDark("settings");
    ASSERT_TRUE(ui->tap("backupsButton"));
    expectDark("backups");

    viaMenu("menu_home");
    expectDark("home");
    // The calculated baseline's pop-up.
    ASSERT_TRUE(ui->tap("actualCircle"));
    expectDark("baseline-popup");
    ui->tap("closeIcon");
    ui->tap("next_page");
    ASSERT_TRUE(ui->tap("menu_button"));
    expectDark("menu");
    ASSERT_TRUE(ui->tap("menu_diary"));
    expectDark("day-list");
    ASSERT_TRUE(ui->tap("mediumYellowButton9"));   // a day not yet complete
    for (const char *page : {"activity", "symptoms", "energy", "comments"}) {
        expectDark(QString("day-") + page);
        if (QString(page) != "comments")
            ASSERT_TRUE(ui->tap("next_page"));
    }
    ASSERT_TRUE(ui->tap("largeYellowButton"));   // Complete
    viaMenu("menu_edit_date");
    expectDark("edit-date");
    viaMenu("menu_archive");
    expectDark("archive");
    viaMenu("menu_new_diary");
    expectDark("new-diary");

    viaMenu("menu_reports");
    for (const char *button : {"activityGridButton", "activityPieChartButton", "symptomPieChartButton", "energyPieButton",
                               "activityExhaustionBarChartButton", "activityLineChartButton", "symptomLineChartButton",
                               "commentsButton", "exhaustionAfterActivityButton"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(ui->tap(button));
        expectDark(QString("report-") + button);
        expectChartTextReadable();
    }
    // A pop-up, and the picture of the screen: dark too.
    ASSERT_TRUE(ui->tap("activityGridButton"));
    ASSERT_TRUE(ui->tap("emailButton"));
    expectDark("popup");
    ASSERT_TRUE(ui->tap("next_page"));
    ASSERT_TRUE(ui->tap("downloadButton"));
    ASSERT_EQ(photos.images.size(), 1u);
    EXPECT_LT(brightnessOf(photos.images[0]).page.lightnessF(), 0.2);
    photos.completeAll(true);
    ui->tap("next_page");

    // The clinic report is printed light all the same.
    ASSERT_TRUE(ui->tap("clinicReportButton"));
    const QString pdf = reports()->lastClinicReport();
    ASSERT_FALSE(pdf.isEmpty());
    const QString prefix = folder.path() + "/page";
    ASSERT_EQ(QProcess::execute("pdftoppm", {"-r", "24", "-png", "-f", "1", "-l", "3", pdf, prefix}), 0);
    const QStringList pages = QDir(folder.path()).entryList({"page*.png"});
    ASSERT_FALSE(pages.isEmpty());
    for (const QString &p : pages) {
        const Brightness b = brightnessOf(QImage(folder.path() + "/" + p));
        EXPECT_GT(b.page.lightnessF(), 0.9) << p.toStdString();
    }

    // Kept: the next start is in low light, and switching off takes effect at once.
    launch();
    EXPECT_TRUE(ThemePalette::instance().lowLight());
    expectDark("home-after-restart");
    viaMenu("menu_settings");
    ASSERT_TRUE(ui->tap("lowLight"));
    EXPECT_FALSE(ThemePalette::instance().lowLight());
    EXPECT_EQ(SettingsStore(paths.settingsFile()).boolValue("lowLight"), false);
    EXPECT_GT(brightnessOf(ui->grab()).page.lightnessF(), 0.9);
}

TEST_F(ThemeUi, FirstStartFollowsTheDesktopUntilAChoiceIsMade)
{
    richDiary();
    const QPalette desktop = QGuiApplication::palette();
    QPalette dark = desktop;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    QGuiApplication::setPalette(dark);
    launch();
    EXPECT_TRUE(ThemePalette::instance().lowLight());
    expectDark("home-dark-desktop");

    // A choice made stands over the desktop's.
    viaMenu("menu_settings");
    ASSERT_TRUE(ui->tap("lowLight"));
    launch();
    EXPECT_FALSE(ThemePalette::instance().lowLight());
    QGuiApplication::setPalette(desktop);
}

// Every box a screen reader, a magnifier or touch exploration is told of is the box drawn: inside
// the window, as large as drawn, at the window's first size and at another, letterboxed one.
TEST_F(ThemeUi, AccessibleBoxesAreTheBoxesDrawnAtAnyWindowSize)
{
    richDiary();
    launch();
    QQuickWindow *window = diary->window();
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
    ASSERT_NE(root, nullptr);

    const auto expectBoxesDrawn = [&](const QString &screen) {
        SCOPED_TRACE(screen.toStdString() + " at " + std::to_string(window->width()) + " x "
                     + std::to_string(window->height()));
        ui->settle();
        const QRect windowBox(window->mapToGlobal(QPoint(0, 0)), window->size());
        int controls = 0;
        QList<QAccessibleInterface *> open{root};
        while (!open.isEmpty()) {
            QAccessibleInterface *a = open.takeLast();
            for (int c = 0; c < a->childCount(); ++c) {
                if (QAccessibleInterface *child = a->child(c))
                    open << child;
            }
            auto *item = qobject_cast<QQuickItem *>(a->object());
            if (!item || !item->isVisible() || item->width() <= 0 || item->height() <= 0)
                continue;
            const QRectF drawn = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            // Out of view in a scrolling list: not drawn, so not asked here.
            if (!QRectF(QPointF(), window->size()).contains(drawn.adjusted(2, 2, -2, -2)))
                continue;
            ++controls;
            const QRect told = a->rect();
            const QString what = a->text(QAccessible::Name) + " (" + item->objectName() + ")";
            EXPECT_TRUE(windowBox.adjusted(-2, -2, 2, 2).contains(told)) << what.toStdString();
            EXPECT_NEAR(told.width(), drawn.width(), 2) << what.toStdString();
            EXPECT_NEAR(told.height(), drawn.height(), 2) << what.toStdString();
            EXPECT_NEAR(told.left() - windowBox.left(), drawn.left(), 2) << what.toStdString();
            EXPECT_NEAR(told.top() - windowBox.top(), drawn.top(), 2) << what.toStdString();
        }
        EXPECT_GT(controls, 3);
    };

    for (const QSize size : {QSize(1024, 768), QSize(1600, 900)}) {
        window->resize(size);
        ui->settle();
        viaMenu("menu_home");
        expectBoxesDrawn("home");
        // A control the size of its design units times the window's scale: half at 1024 x 768.
        QQuickItem *menu = ui->find("menu_button");
        ASSERT_NE(menu, nullptr);
        const double scale = std::min(size.width() / 2048.0, size.height() / 1536.0);
        EXPECT_NEAR(accessible(menu)->rect().width(), menu->width() * scale, 2);
        viaMenu("menu_settings");
        expectBoxesDrawn("settings");
        viaMenu("menu_reports");
        expectBoxesDrawn("reports");
    }
}
