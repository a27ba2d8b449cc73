// The reports at every window size: each report of a four-week diary, its buttons and its chart,
// on a phone upright, a tablet either way and a desktop window.
#include "app/DiaryApplication.h"
#include "app/Translations.h"
#include "app/WindowClass.h"
#include "storage/SettingsStore.h"
#include "storage/StoredSetup.h"
#include "tests/reports/ReportsFixture.h"
#include "tests/support/UiDriver.h"
#include "tests/support/WindowSizes.h"
#include "assets/Palette.h"
#include "platform/DrawingSurface.h"
#include "screens/reports/PieLabels.h"

#include <QAccessible>
#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

using namespace vaylo;
using namespace vaylo::test;

namespace {

class ReportsSizes : public ReportsFixture {
protected:
    void launch()
    {
        diary = std::make_unique<DiaryApplication>(DiaryApplication::Options{paths, &clock, &launcher, &photos});
        ASSERT_TRUE(diary->start());
        ui = std::make_unique<UiDriver>(diary->window());
        ui->settle();
        ASSERT_TRUE(ui->tap("menu_button"));
        ASSERT_TRUE(ui->tap("menu_reports"));
        ASSERT_NE(reports(), nullptr);
    }
    ReportsScreen *reports() const { return dynamic_cast<ReportsScreen *>(diary->app().screen()); }
    QQuickWindow &window() { return *diary->window(); }
    void TearDown() override
    {
        ui.reset();
        diary.reset();
        flushDeletes();
        Translations::instance().use(QString());
    }
    // The language chosen on the settings page, as the next start finds it.
    void chooseLanguage(const QString &language)
    {
        SettingsStore store(paths.settingsFile());
        storedSetup::writeLanguage(store, language);
        store.flush();
    }
    std::unique_ptr<DiaryApplication> diary;
    std::unique_ptr<UiDriver> ui;
};

struct Shown {
    const char *button;
    const char *report;
};

const Shown kReports[] = {
    {"activityGridButton", "grid"},
    {"activityPieChartButton", "activityPie"},
    {"symptomPieChartButton", "symptomPie"},
    {"energyPieButton", "energyPie"},
    {"activityExhaustionBarChartButton", "activityBar"},
    {"activityLineChartButton", "activityLine"},
    {"symptomLineChartButton", "symptomLine"},
    {"exhaustionAfterActivityButton", "exhaustionAfterActivity"},
    {"commentsButton", "comments"},
};

// --- a chart's words in a narrow window

// A text on screen, a text item's or one drawn on a chart's surface, and where it stands.
struct WordsShown {
    QString text;
    QRectF box;                            // in the window, as drawn
    const QQuickItem *scroller = nullptr;  // the chart that scrolls it sideways, if one does
    bool drawn = false;                    // drawn on a surface
};

bool hasLetter(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Where a drawn text's lines stand on its surface: laid out in its box, cut to it.
QRectF drawnTextBox(const QPointF &origin, const DrawCommand &c)
{
    QFont font(c.style.family);
    font.setPixelSize(std::max(1, int(std::lround(c.style.size))));
    const QFontMetricsF metrics(font);
    const QRectF box(origin + c.point, c.style.box);
    const int flags = Qt::AlignLeft | Qt::AlignTop | (c.style.wordWrap ? Qt::TextWordWrap : 0);
    return metrics.boundingRect(box, flags, c.text).intersected(box);
}

const QQuickItem *sidewaysScroller(const QQuickItem *item)
{
    for (const QQuickItem *i = item->parentItem(); i; i = i->parentItem()) {
        if (i->inherits("QQuickFlickable") && i->property("contentWidth").toDouble() > i->width() + 0.5)
            return i;
    }
    return nullptr;
}

void collectWords(const QQuickItem *item, std::vector<WordsShown> &out)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    if (item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty()) {
        const double w = item->property("contentWidth").toDouble();
        const double h = item->property("contentHeight").toDouble();
        const int align = item->property("horizontalAlignment").toInt();
        const double x = (align & Qt::AlignRight) ? item->width() - w : (align & Qt::AlignHCenter) ? (item->width() - w) / 2 : 0;
        out.push_back({item->property("text").toString(), item->mapRectToScene(QRectF(x, 0, w, h)), sidewaysScroller(item)});
    }
    if (item->inherits("vaylo::PaintedSurface") && item->width() > 1) {
        const Drawing drawing = item->property("drawing").value<Drawing>();
        for (const DrawCommand &c : drawing.commands) {
            if (c.op == DrawCommand::Op::Text && !c.text.trimmed().isEmpty())
                out.push_back({c.text, item->mapRectToScene(drawnTextBox(drawing.origin, c)), sidewaysScroller(item), true});
        }
    }
    for (const QQuickItem *c : item->childItems())
        collectWords(c, out);
}

// In a narrow window a chart too wide for it scrolls sideways, its plot only: the words that go
// with it, its key and its sentences (whatever stands below its day numbers), are set outside
// what scrolls and lie within the window's width, as every text item outside a chart
// does; a text drawn on the plot is read whole in one view, never wider than the window. Every
// word the report draws in the wide layout is on show here too.
void expectChartWordsWithinTheWindow(QQuickWindow &window, const ReportsScreen &screen, const std::string &where)
{
    std::vector<WordsShown> words;
    collectWords(window.contentItem(), words);
    const double width = window.width();
    // The lowest row of day numbers of each chart that scrolls: the middle of its lines.
    std::map<const QQuickItem *, double> dayRow;
    for (const WordsShown &w : words) {
        if (w.scroller && w.drawn && !hasLetter(w.text)) {
            auto [at, fresh] = dayRow.try_emplace(w.scroller, w.box.center().y());
            at->second = std::max(at->second, w.box.center().y());
        }
    }
    QStringList onShow;
    for (const WordsShown &w : words) {
        onShow << w.text;
        if (!hasLetter(w.text))
            continue;
        const std::string what = where + ": '" + w.text.left(50).toStdString() + "'";
        if (!w.scroller) {
            EXPECT_GE(w.box.left(), -0.5) << what << " starts left of the window";
            EXPECT_LE(w.box.right(), width + 0.5) << what << " reaches past the window's right edge";
            continue;
        }
        EXPECT_LE(w.box.width(), w.scroller->width() + 0.5) << what << " is wider than the chart's view";
        if (dayRow.count(w.scroller))
            EXPECT_LE(w.box.top(), dayRow[w.scroller]) << what << " lies below the chart's day numbers, scrolling with it";
    }
    for (const Drawing &d : {screen.barDrawing(), screen.lineDrawing(), screen.reportDrawing()}) {
        for (const DrawCommand &c : d.commands) {
            if (c.op == DrawCommand::Op::Text && hasLetter(c.text))
                EXPECT_TRUE(onShow.contains(c.text)) << where << ": '" << c.text.left(50).toStdString() << "' is not on show";
        }
    }
}

// The reports whose charts scroll sideways on a phone, in every narrow window.
void checkChartWordsInNarrowWindows(QQuickWindow &window, const ReportsScreen &screen, const QString &report)
{
    static const QStringList scrolling{"activityBar", "activityLine", "symptomLine", "exhaustionAfterActivity"};
    if (!scrolling.contains(report))
        return;
    std::vector<WindowSize> sizes;
    for (const WindowSize &size : kWindowSizes)
        if (size.narrow())
            sizes.push_back(size);
    sizes.push_back(kPhoneTurned);
    for (const WindowSize &size : sizes) {
        resizeWindow(window, QSize(size.width, size.height));
        expectChartWordsWithinTheWindow(window, screen, (report + QLatin1Char(' ') + size.label()).toStdString());
    }
    resizeWindow(window, QSize(1024, 768));
}

// The same reports in German, French or Spanish.
class ReportsSizesInLanguage : public ReportsSizes, public ::testing::WithParamInterface<const char *> {};

} // namespace

// Each language's longer words (German's above all) wrap or fit: the report buttons, the titles,
// the keys and the export buttons stay in the window and clear of each other.
TEST_P(ReportsSizesInLanguage, EveryReportFitsTheWindowInTheLanguage)
{
    const QString language = QString::fromLatin1(GetParam());
    richDiary();
    chooseLanguage(language);
    launch();
    ASSERT_EQ(Translations::instance().language(), language);
    for (const Shown &s : kReports) {
        SCOPED_TRACE(s.report);
        ASSERT_TRUE(ui->tap(s.button)) << s.button;
        ASSERT_EQ(reports()->currentReport(), s.report);
        checkEverySizeAndTurned(window(), QStringLiteral("reports-%1-%2").arg(QLatin1String(s.report), language));
        checkChartWordsInNarrowWindows(window(), *reports(), QLatin1String(s.report));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ReportsSizesInLanguage, ::testing::Values("de", "fr", "es"),
                         [](const auto &info) { return std::string(info.param); });

TEST_F(ReportsSizes, EveryReportFitsEveryWindow)
{
    DiarySetup d = richDiary();
    launch();
    for (const Shown &s : kReports) {
        SCOPED_TRACE(s.report);
        ASSERT_TRUE(ui->tap(s.button)) << s.button;
        ASSERT_EQ(reports()->currentReport(), s.report);
        checkEverySizeAndTurned(window(), QStringLiteral("reports-%1").arg(s.report));
        checkChartWordsInNarrowWindows(window(), *reports(), QLatin1String(s.report));
        // On a phone, every chart is drawn at a scale that sets its small type (the day numbers,
        // the dates, the legends) at the chart size or more.
        resizeWindow(window(), QSize(360, 720));
        int surfaces = 0;
        std::function<void(QQuickItem *)> check = [&](QQuickItem *item) {
            if (!item->isVisible())
                return;
            if (item->inherits("vaylo::PaintedSurface") && item->width() > 1) {
                ++surfaces;
                const double scale = item->mapRectToScene(QRectF(0, 0, 100, 100)).height() / 100.0;
                EXPECT_GE(kSmallTextSize * scale, kLeastChartText - 0.01) << item->objectName().toStdString();
            }
            for (QQuickItem *c : item->childItems())
                check(c);
        };
        check(window().contentItem());
        if (QString(s.report) != "comments")
            EXPECT_GT(surfaces, 0);
        resizeWindow(window(), QSize(1024, 768));
    }
}

// On the wide screens: each report button holds its label's lines inside it with room around
// them, more than 4 px from the next; the grid's key stays clear of the buttons.
TEST_F(ReportsSizes, TheWideButtonsHoldTheirLabelsAndTheKeyKeepsClearOfThem)
{
    richDiary();
    launch();
    for (QSize size : {QSize(1280, 800), QSize(1024, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(size.width());
        resizeWindow(window(), size);
        QRectF previous;
        double column = 1e9;
        for (const Shown &s : kReports) {
            QQuickItem *button = ui->find(s.button);
            ASSERT_NE(button, nullptr) << s.button;
            const QRectF box = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
            column = std::min(column, box.left());
            QQuickItem *label = nullptr;
            for (QQuickItem *c : button->childItems())
                if (c->objectName() == QLatin1String("buttonText"))
                    label = c;
            ASSERT_NE(label, nullptr);
            const double textHeight = label->property("contentHeight").toDouble();
            const double scale = box.height() / button->height();
            EXPECT_LE(textHeight * scale + 8, box.height()) << s.button << ": its label fills it to the edges";
            if (!previous.isNull() && box.top() > previous.top())
                EXPECT_GT(box.top() - previous.bottom(), 4.0) << s.button;
            previous = box;
        }
        ASSERT_TRUE(ui->tap("activityGridButton"));
        QQuickItem *key = ui->find("levelKey");
        ASSERT_NE(key, nullptr);
        std::function<double(QQuickItem *)> rightmostText = [&](QQuickItem *item) {
            double right = 0;
            if (item->inherits("QQuickText"))
                right = item->mapToScene(QPointF(item->property("contentWidth").toDouble(), 0)).x();
            for (QQuickItem *c : item->childItems())
                right = std::max(right, rightmostText(c));
            return right;
        };
        EXPECT_GT(column - rightmostText(key), 8.0) << "\"Not recorded\" touches the report buttons";
    }
}

// The pies' names stand in a list beside the pie, each after its wedge's colour: none on the
// pie, so none straddles two wedges or reaches past the rim, at any window size.
TEST_F(ReportsSizes, ThePiesNamesStandInAListBesideThePie)
{
    richDiary();
    launch();
    for (const char *button : {"activityPieChartButton", "symptomPieChartButton", "energyPieButton"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(ui->tap(button));
        const QRectF pie = ReportsScreen::pieArea();
        const QPointF centre = pie.center();
        const double radius = pie.width() / 2;
        const QVariantList labels = reports()->pieLabels();
        ASSERT_FALSE(labels.isEmpty());
        double lastBottom = -1;
        for (const QVariant &v : labels) {
            const QVariantMap m = v.toMap();
            const QString text = m["text"].toString();
            const QRectF box(QPointF(m["x"].toDouble(), m["y"].toDouble()), PieLabels::labelSize(text));
            // The nearest point of the box to the pie's centre lies outside the pie.
            const QPointF nearest(std::clamp(centre.x(), box.left(), box.right()), std::clamp(centre.y(), box.top(), box.bottom()));
            EXPECT_GT(std::hypot(nearest.x() - centre.x(), nearest.y() - centre.y()), radius) << text.toStdString();
            EXPECT_TRUE(QRectF(0, 0, ReportsScreen::kReportAreaWidth, kReportAreaBottom).contains(box)) << text.toStdString();
            EXPECT_TRUE(m["colour"].value<QColor>().isValid());
            EXPECT_GT(box.top(), lastBottom) << "in wedge order, one below the other";
            lastBottom = box.bottom();
        }
        for (QSize size : {QSize(1280, 800), QSize(360, 720)}) {
            resizeWindow(window(), size);
            EXPECT_EQ(ui->isShown("pieLegend"), size.width() < 840);
            EXPECT_EQ(ui->isShown("pieLabels"), size.width() >= 840);
        }
        resizeWindow(window(), QSize(1024, 768));
    }
}

namespace {

// The four-week diary archived behind a new one, opened from the archive as a user opens it:
// its grid with its two badges first, then each of its reports. Its estimate is the widest
// figure a badge shows, "100%".
class ArchivedSizes : public ReportsSizes {
protected:
    void openArchived()
    {
        richDiary();
        DiaryDatabase(paths.databaseFile()).updateSetting(1, QStringLiteral("estimatedBaseline"), QStringLiteral("100"));
        DiarySetup current;
        current.diaryNumber = 2;
        current.start = at(2024, 4, 10, 9, 0);
        seedDiary(current);
        clock.set(at(2024, 4, 12, 10, 0));
        diary = std::make_unique<DiaryApplication>(DiaryApplication::Options{paths, &clock, &launcher, &photos});
        ASSERT_TRUE(diary->start());
        ui = std::make_unique<UiDriver>(diary->window());
        ui->settle();
        ASSERT_TRUE(ui->tap("menu_button"));
        ASSERT_TRUE(ui->tap("menu_archive"));
        ASSERT_TRUE(ui->tap("archiveButton0"));
        ASSERT_NE(reports(), nullptr);
        ASSERT_TRUE(ui->isShown("actualBaseline"));
        ASSERT_TRUE(ui->isShown("baselineDisplayBg"));
    }
};

} // namespace

TEST_F(ArchivedSizes, EveryReportOfAnArchivedDiaryFitsEveryWindow)
{
    openArchived();
    checkEverySizeAndTurned(window(), QStringLiteral("archived-grid"));
    for (const Shown &s : kReports) {
        SCOPED_TRACE(s.report);
        if (QString(s.report) == "grid" || !ui->find(s.button))
            continue;
        ASSERT_TRUE(ui->tap(s.button)) << s.button;
        ASSERT_EQ(reports()->currentReport(), s.report);
        checkEverySizeAndTurned(window(), QStringLiteral("archived-%1").arg(s.report));
        checkChartWordsInNarrowWindows(window(), *reports(), QLatin1String(s.report));
    }
}

namespace {

QRectF sceneBox(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// What a text item draws: its lines, as wide as they are, where its alignment puts them.
QRectF paintedBox(const QQuickItem *text)
{
    const double w = text->property("contentWidth").toDouble();
    const double h = text->property("contentHeight").toDouble();
    const int align = text->property("horizontalAlignment").toInt();
    const double x = align == Qt::AlignHCenter ? (text->width() - w) / 2 : align == Qt::AlignRight ? text->width() - w : 0;
    return text->mapRectToScene(QRectF(x, 0, w, h));
}

double drawnSize(const QQuickItem *text)
{
    return text->property("font").value<QFont>().pixelSize() * sceneBox(text).height() / text->height();
}

bool overlap(const QRectF &a, const QRectF &b)
{
    const QRectF both = a.intersected(b);
    return both.width() > 0.5 && both.height() > 0.5;
}

} // namespace

// An archived diary's two badges at every size: the figure and the title at the body size of the
// layout or more, the figure inside the ring of marks, the title whole and clear of the disc, and
// the badges, the key, the grid and the report buttons clear of each other and of the menu bar.
TEST_F(ArchivedSizes, TheBadgesReadAtTheBodySizeAndStandClearAtEverySize)
{
    openArchived();
    std::vector<WindowSize> sizes(std::begin(kWindowSizes), std::end(kWindowSizes));
    sizes.push_back({720, 360, "a phone turned"});
    for (const WindowSize &size : sizes) {
        SCOPED_TRACE(size.label().toStdString());
        resizeWindow(window(), QSize(size.width, size.height));
        const double body = size.narrow() ? kLeastBodyText
                                          : kBodyTextSize * WindowClass::designScaleFor(QSizeF(size.width, size.height));
        std::vector<std::pair<std::string, QRectF>> boxes;
        for (const char *name : {"baselineDisplayBg", "actualBaseline"}) {
            SCOPED_TRACE(name);
            QQuickItem *badge = ui->find(name);
            ASSERT_NE(badge, nullptr);
            ASSERT_TRUE(ui->isShown(name));
            QQuickItem *figure = badge->findChild<QQuickItem *>("percentText");
            QQuickItem *title = badge->findChild<QQuickItem *>("titleText");
            ASSERT_NE(figure, nullptr);
            ASSERT_NE(title, nullptr);
            if (QString(name) == "baselineDisplayBg")
                EXPECT_EQ(figure->property("text").toString(), "100%");
            EXPECT_GE(drawnSize(figure), body - 0.01) << "the figure is set too small";
            EXPECT_GE(drawnSize(title), body - 0.01) << "the title is set too small";

            const QRectF whole = sceneBox(badge);
            const double disc = badge->property("discSize").toDouble() * whole.width() / badge->width();
            const QPointF centre(whole.center().x(), whole.top() + disc / 2);
            // The ring's marks stand 36 of 420 in from the rim and are 32 across.
            const double inner = disc / 2 - disc * 52 / 420;
            const QRectF f = paintedBox(figure);
            for (const QPointF corner : {f.topLeft(), f.topRight(), f.bottomLeft(), f.bottomRight()})
                EXPECT_LE(std::hypot(corner.x() - centre.x(), corner.y() - centre.y()), inner + 0.5) << "the figure runs into the ring";

            const QRectF t = paintedBox(title);
            EXPECT_FALSE(title->property("truncated").toBool());
            EXPECT_LE(title->property("contentWidth").toDouble(), title->width() + 0.5);
            EXPECT_TRUE(whole.adjusted(-0.5, -0.5, 0.5, 0.5).contains(t)) << "the title runs out of its badge";
            EXPECT_GE(t.top(), centre.y() + disc / 2 - 0.5) << "the title stands on the disc";
            boxes.push_back({name, whole});
        }
        for (const char *name : {"levelKey", "activityGridHolder", "activityPieChartButton", "symptomPieChartButton"}) {
            QQuickItem *item = ui->find(name);
            ASSERT_NE(item, nullptr) << name;
            boxes.push_back({name, sceneBox(item)});
        }
        for (size_t i = 0; i < boxes.size(); ++i) {
            for (size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(overlap(boxes[i].second, boxes[j].second)) << boxes[i].first << " overlaps " << boxes[j].first;
        }
        if (!size.narrow()) {
            QQuickItem *bar = ui->find("menuBg");
            ASSERT_NE(bar, nullptr);
            for (const auto &[name, box] : boxes)
                EXPECT_LE(box.bottom(), sceneBox(bar).top() + 0.5) << name << " reaches under the menu bar";
        }
    }
}

namespace {

// A symptom pie of `names` symptoms, each name about `length` characters long (own symptoms
// are named as the user likes), every symptom scored so that each has its wedge.
struct PieCase {
    int names;
    int length;
};

void PrintTo(const PieCase &c, std::ostream *os) { *os << c.names << " names of " << c.length << " characters"; }

class ManyNamedPie : public ReportsSizes, public ::testing::WithParamInterface<PieCase> {};

} // namespace

// Many names or long ones: on the wide screens each stands in the list beside the pie, none on
// the pie, none over another, the last one reachable; on a phone each in the list below the pie.
TEST_P(ManyNamedPie, EveryNameStandsInTheListAndNoneOnThePie)
{
    const PieCase c = GetParam();
    DiarySetup d;
    d.symptoms.clear();
    for (int k = 0; k < c.names; ++k) {
        QString name = QStringLiteral("Symptom %1").arg(k + 1);
        while (name.size() < c.length)
            name += QStringLiteral(" and more");
        d.symptoms << name.left(c.length).trimmed();
    }
    seedDiary(d);
    for (int n = 1; n <= 5; ++n) {
        QStringList scores;
        for (int k = 0; k < c.names; ++k)
            scores << QString::number(1 + (k + n) % 9);
        seedDay(1, n, day({{"sleep", 16}, {"low", 32}}), scores.join(','));
    }
    clock.set(d.start.addDays(5));
    launch();
    ASSERT_TRUE(ui->tap("symptomPieChartButton"));
    const QVariantList labels = reports()->pieLabels();
    ASSERT_EQ(labels.size(), c.names);
    const QRectF pie = ReportsScreen::pieArea();
    const QPointF centre = pie.center();
    const double radius = pie.width() / 2;
    std::vector<QRectF> boxes;
    for (const QVariant &v : labels) {
        const QVariantMap m = v.toMap();
        const QString text = m["text"].toString();
        const QRectF box(QPointF(m["x"].toDouble(), m["y"].toDouble()), PieLabels::labelSize(text));
        EXPECT_TRUE(m["listed"].toBool()) << text.toStdString() << " stands on the pie";
        const QPointF nearest(std::clamp(centre.x(), box.left(), box.right()), std::clamp(centre.y(), box.top(), box.bottom()));
        EXPECT_GT(std::hypot(nearest.x() - centre.x(), nearest.y() - centre.y()), radius) << text.toStdString() << " reaches onto the pie";
        EXPECT_GE(box.left(), 0);
        EXPECT_LE(box.right(), ReportsScreen::kReportAreaWidth);
        EXPECT_LE(box.bottom(), reports()->pieListBottom() + 0.5) << text.toStdString() << " lies past the list's end";
        for (const QRectF &other : boxes)
            EXPECT_FALSE(box.intersects(other)) << text.toStdString() << " stands over another name";
        boxes.push_back(box);
    }

    const QString screen = QStringLiteral("pie-%1-names-of-%2").arg(c.names).arg(c.length);
    for (const WindowSize &size : {kWindowSizes[0], kWindowSizes[2], kWindowSizes[3], kWindowSizes[4], WindowSize{720, 360, "a phone turned"}}) {
        SCOPED_TRACE(size.label().toStdString());
        resizeWindow(window(), QSize(size.width, size.height));
        EXPECT_EQ(ui->isShown("pieLabels"), !size.narrow());
        EXPECT_EQ(ui->isShown("pieLegend"), size.narrow());
        if (size.narrow()) {
            // Each name whole in the list below the pie, after its wedge's colour.
            QStringList listed;
            std::function<void(QQuickItem *)> texts = [&](QQuickItem *item) {
                if (item->inherits("QQuickText")) {
                    listed << item->property("text").toString();
                    EXPECT_FALSE(item->property("truncated").toBool());
                }
                for (QQuickItem *child : item->childItems())
                    texts(child);
            };
            texts(ui->find("pieLegend"));
            EXPECT_EQ(listed.size(), c.names);
        }
        checkScreenAtSize(window(), screen, size, false);
    }
}

INSTANTIATE_TEST_SUITE_P(Pies, ManyNamedPie,
                         ::testing::Values(PieCase{5, 10}, PieCase{16, 10}, PieCase{8, 34}, PieCase{16, 34}),
                         [](const auto &info) {
                             return std::to_string(info.param.names) + "_names_of_" + std::to_string(info.param.length);
                         });
