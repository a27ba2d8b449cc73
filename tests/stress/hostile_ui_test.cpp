// The real window over a database of hostile values (HostileDiary.h): every screen is entered the
// way a finger does, drawn, and left; no view reports an error, and what the views show of the
// stored texts (comments, symptom names, start dates) is exactly what is stored.
// With VAYLO_SCREENSHOT_DIR set, every screen is saved there as hostile-*.png.

#include "app/DiaryApplication.h"
#include "screens/archive/ArchiveScreen.h"
#include "screens/recording/DayFlowScreen.h"
#include "screens/reports/ReportsScreen.h"
#include "tests/stress/HostileDiary.h"
#include "tests/support/AppFixture.h"
#include "tests/support/UiDriver.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <mutex>

using namespace vaylo;
using namespace vaylo::test;
using namespace vaylo::test::hostile;

namespace {

// The text of every Text and TextEdit under `item` (depth first).
void collectTexts(QQuickItem *item, QStringList &out)
{
    if (!item || !item->isVisible())
        return;
    const QVariant text = item->property("text");
    if (text.isValid() && text.typeId() == QMetaType::QString && !text.toString().isEmpty())
        out << text.toString();
    for (QQuickItem *child : item->childItems())
        collectTexts(child, out);
}

// Every Text named `name` under `root` whose text is drawn partly outside the window: a label
// either shows whole or lies wholly off screen (the symptoms of the other group).
QStringList cutOff(QQuickItem *root, const QString &name, double windowWidth)
{
    QStringList out;
    if (!root)
        return out;
    if (root->objectName() == name && root->isVisible()) {
        const double width = root->width();
        const double content = std::min(root->property("contentWidth").toDouble(), width);
        const int align = root->property("effectiveHorizontalAlignment").toInt();
        const double left = align == Qt::AlignRight ? width - content : align == Qt::AlignHCenter ? (width - content) / 2 : 0;
        const double from = root->mapToScene(QPointF(left, 0)).x();
        const double to = root->mapToScene(QPointF(left + content, 0)).x();
        const bool whollyOff = to <= 0 || from >= windowWidth;
        if (!whollyOff && (from < -0.5 || to > windowWidth + 0.5))
            out << root->property("text").toString() + QStringLiteral(" (%1 to %2)").arg(from).arg(to);
    }
    for (QQuickItem *child : root->childItems())
        out << cutOff(child, name, windowWidth);
    return out;
}

// Where two texts part, for a readable failure over texts of 100 KB.
std::string difference(const QString &shown, const QString &stored)
{
    if (shown == stored)
        return "the same";
    qsizetype i = 0;
    while (i < shown.size() && i < stored.size() && shown[i] == stored[i])
        ++i;
    const auto units = [](const QString &t, qsizetype from) {
        QString out;
        for (qsizetype j = from; j < std::min(t.size(), from + 8); ++j)
            out += QStringLiteral("U+%1 ").arg(t[j].unicode(), 4, 16, QChar(u'0'));
        return out.toStdString();
    };
    return "shown " + std::to_string(shown.size()) + " units, stored " + std::to_string(stored.size()) +
           "; they part at " + std::to_string(i) + ": shown " + units(shown, i) + "| stored " + units(stored, i);
}

} // namespace

class HostileUi : public AppFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(writeHostileDiary(paths));
        clock.set(now());
        QtMessages::taken();
        diary = std::make_unique<DiaryApplication>(DiaryApplication::Options{paths, &clock, &launcher, &photos});
        ASSERT_TRUE(diary->start());
        ui = std::make_unique<UiDriver>(diary->window());
        ui->settle();
    }
    void TearDown() override
    {
        ui.reset();
        diary.reset();
        flushDeletes();
        EXPECT_EQ(QtMessages::taken(), QStringList());
    }

    template <typename T>
    T *on() const
    {
        return dynamic_cast<T *>(diary->app().screen());
    }
    // Draws the window, keeps a picture when asked, and checks that no view complained.
    void drawn(const QString &name)
    {
        const QImage image = ui->grab();
        EXPECT_FALSE(image.isNull()) << name.toStdString();
        if (!qEnvironmentVariableIsEmpty("VAYLO_SCREENSHOT_DIR"))
            image.save(qEnvironmentVariable("VAYLO_SCREENSHOT_DIR") + "/hostile-" + name + ".png");
        EXPECT_EQ(QtMessages::taken(), QStringList()) << name.toStdString();
        EXPECT_FALSE(diary->app().popups().isOpen() && diary->app().popups().textElement() == u"failureText")
            << name.toStdString() << ": " << diary->app().popups().message().toStdString();
    }
    void menuTo(const char *item)
    {
        ASSERT_TRUE(ui->tap("menu_button"));
        ASSERT_TRUE(ui->tap(item)) << item;
    }
    QString inputText() const
    {
        QQuickItem *input = ui->find("input");
        return input ? input->property("text").toString() : QStringLiteral("<no input>");
    }

    // Day `day` of the editing screen, page by page to its comments and back home.
    void throughTheDay(const Day &d)
    {
        SCOPED_TRACE("day " + std::to_string(d.day));
        menuTo("menu_edit_date");
        ASSERT_TRUE(ui->tap(QStringLiteral("mediumYellowButton%1").arg(d.day)));
        ASSERT_TRUE(ui->isShown("continueDiaryTitle") || ui->isShown("editDiaryTitle") || on<DayFlowScreen>());
        ASSERT_EQ(on<DayFlowScreen>()->currentPage(), DayFlowScreen::Page::Activity);
        drawn(QStringLiteral("day%1-activity").arg(d.day));
        ASSERT_TRUE(ui->tap("next_page"));

        ASSERT_EQ(on<DayFlowScreen>()->currentPage(), DayFlowScreen::Page::Symptoms);
        // The sliders carry the symptom names exactly, to screen readers too.
        for (int i = 0; i < 8; ++i) {
            QQuickItem *slider = ui->find(QStringLiteral("symptomSlider%1").arg(i));
            ASSERT_NE(slider, nullptr) << i;
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(slider);
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->text(QAccessible::Name), symptomNames()[i]);
        }
        // Every name shows whole, whichever way it is written.
        EXPECT_EQ(cutOff(diary->window()->contentItem(), "symptomText", diary->window()->width()), QStringList());
        drawn(QStringLiteral("day%1-symptoms").arg(d.day));
        ASSERT_TRUE(ui->tap("next_page"));   // the second group
        ui->settle();
        EXPECT_EQ(cutOff(diary->window()->contentItem(), "symptomText", diary->window()->width()), QStringList());
        drawn(QStringLiteral("day%1-symptoms2").arg(d.day));
        ASSERT_TRUE(ui->tap("next_page"));

        ASSERT_EQ(on<DayFlowScreen>()->currentPage(), DayFlowScreen::Page::Energy);
        drawn(QStringLiteral("day%1-energy").arg(d.day));
        ASSERT_TRUE(ui->tap("next_page"));

        ASSERT_EQ(on<DayFlowScreen>()->currentPage(), DayFlowScreen::Page::Comments);
        drawn(QStringLiteral("day%1-comments").arg(d.day));
        // The box shows the comment as stored (the input keeps a CR LF as one line break), and
        // showing it changes nothing of it.
        const QString asShown = QString(d.commentShown)
                                    .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                    .replace(u'\r', u'\n')
                                    .replace(QChar(0x2028), u'\n')
                                    .replace(QChar(0x2029), u'\n')
                                    .replace(QChar(0x00A0), u' ');
        EXPECT_TRUE(inputText() == asShown) << difference(inputText(), asShown);
        CommentBox *box = on<DayFlowScreen>()->commentBox();
        EXPECT_TRUE(box->text() == d.commentShown) << difference(box->text(), d.commentShown);
        EXPECT_EQ(box->saveLabel(), "SAVE");
        // Writing in the box without a change and saving stores the comment as it was, exactly.
        if (!box->showingPlaceholder() && !d.commentShown.isEmpty()) {
            // Near the input's top: a long comment makes the input far taller than the window.
            QQuickItem *input = ui->find("input");
            ASSERT_NE(input, nullptr);
            QTest::mouseClick(diary->window(), Qt::LeftButton, Qt::NoModifier, input->mapToScene(QPointF(40, 20)).toPoint());
            ui->settle();
            EXPECT_TRUE(input->hasActiveFocus());
            ASSERT_TRUE(ui->tap("saveButton"));
            EXPECT_EQ(box->saveLabel(), "SAVED");
            DiaryDatabase db(paths.databaseFile());
            const QString stored = db.dayComment(kCurrent, d.day).value_or("<none>");
            EXPECT_TRUE(stored == d.commentShown) << difference(stored, d.commentShown);
        }
        ASSERT_TRUE(ui->tap("largeYellowButton"));   // Finished
        ASSERT_NE(on<HomeScreen>(), nullptr);
    }

    std::unique_ptr<DiaryApplication> diary;
    std::unique_ptr<UiDriver> ui;
    QtMessages messages;
};

TEST_F(HostileUi, TheRecordingAndEditingScreensShowEveryHostileDay)
{
    drawn("home");
    ASSERT_TRUE(ui->tap("yellowButton"));   // CONTINUE DIARY
    ASSERT_NE(on<DayFlowScreen>(), nullptr);
    for (int day : daysToRecord())
        EXPECT_TRUE(ui->isShown(QStringLiteral("mediumYellowButton%1").arg(day))) << day;
    drawn("recording-list");
    menuTo("menu_home");
    for (const Day &d : currentDays()) {
        throughTheDay(d);
        if (HasFatalFailure())
            return;
    }
}

TEST_F(HostileUi, TheSettingsPageTheArchiveAndTheNewDiaryPageShowTheHostileDiary)
{
    menuTo("menu_settings");
    drawn("settings");
    menuTo("menu_archive");
    ArchiveScreen *archive = on<ArchiveScreen>();
    ASSERT_NE(archive, nullptr);
    for (int k = 0; k < int(archiveLabels().size()); ++k) {
        QQuickItem *button = ui->find(QStringLiteral("archiveButton%1").arg(k));
        ASSERT_NE(button, nullptr) << k;
        QStringList texts;
        collectTexts(button, texts);
        if (!archiveLabels()[k].isEmpty())
            EXPECT_TRUE(texts.contains(archiveLabels()[k])) << k << ": " << texts.join(" | ").toStdString();
    }
    drawn("archive");
    menuTo("menu_new_diary");
    drawn("new-diary");
}

TEST_F(HostileUi, EveryReportOfTheCurrentAndTheArchivedDiariesIsDrawn)
{
    const auto everyReport = [&](const QString &prefix) {
        for (Report r : allReports) {
            const QString button = reportButtonElement(r);
            if (!ui->isShown(button))
                continue;
            ASSERT_TRUE(ui->tap(button)) << button.toStdString();
            drawn(prefix + "-" + reportName(r));
        }
        ReportsScreen *s = on<ReportsScreen>();
        ASSERT_NE(s, nullptr);
        // Each comment in its pop-up, exactly as stored.
        if (s->currentReport() == u"comments") {
            for (int i = 0; i < int(s->comments().size()); ++i) {
                ASSERT_TRUE(ui->tap(s->dateButtons()[i].toMap().value("name").toString()));
                QQuickItem *text = ui->find("commentsText");
                ASSERT_NE(text, nullptr);
                EXPECT_TRUE(text->property("text").toString() == s->comments()[std::size_t(i)].comment)
                    << difference(text->property("text").toString(), s->comments()[std::size_t(i)].comment);
                if (i == 0)
                    drawn(prefix + "-comment");
                ASSERT_TRUE(ui->tap("largeYellowButton"));   // Done
            }
        }
        launcher.opened.clear();
        ASSERT_TRUE(ui->tap("emailButton"));
        ASSERT_TRUE(ui->tap("next_page"));
        EXPECT_EQ(launcher.opened.size(), 1u);
        drawn(prefix + "-emailed");
    };

    menuTo("menu_reports");
    ASSERT_NE(on<ReportsScreen>(), nullptr);
    everyReport("reports");
    if (HasFatalFailure())
        return;
    for (int k = 0; k < int(archiveLabels().size()); ++k) {
        SCOPED_TRACE("archived diary " + std::to_string(k));
        menuTo("menu_archive");
        ASSERT_TRUE(ui->tap(QStringLiteral("archiveButton%1").arg(k)));
        ReportsScreen *s = on<ReportsScreen>();
        ASSERT_NE(s, nullptr);
        if (s->noData())
            drawn(QStringLiteral("archive%1-nodata").arg(k));
        else
            everyReport(QStringLiteral("archive%1").arg(k));
        if (HasFatalFailure())
            return;
    }
}
