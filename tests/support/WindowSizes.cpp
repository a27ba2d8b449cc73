#include "tests/support/WindowSizes.h"

#include "assets/Palette.h"
#include "tests/support/UiDriver.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace {
// The screens at every size are drawn at two device pixels to the logical pixel, as on a phone,
// before the test's application is made (ctest's properties of discovered tests cannot carry it).
const bool drawnAtPhoneScale = [] {
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    return true;
}();
} // namespace

#include <algorithm>
#include <cmath>

namespace vaylo::test {

namespace {

constexpr double kSlack = 0.5;   // rounding of boxes to whole pixels

bool shownItem(const QQuickItem *item)
{
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (!i->isVisible() || i->opacity() <= 0.001)
            return false;
    }
    return true;
}

bool isControlRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Slider:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::Link:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return true;
    default:
        return false;
    }
}

bool isFlickable(const QQuickItem *item)
{
    return item->inherits("QQuickFlickable");
}

// The part of the box the scrolling areas above the item show: each cuts along the way it
// scrolls (a page up and down, a chart sideways), so that what a page scrolls out of view is
// not counted, while a row too wide for a page that does not scroll sideways still is.
QRectF cutByScrolling(const QQuickItem *item, QRectF box)
{
    for (const QQuickItem *i = item->parentItem(); i; i = i->parentItem()) {
        if (!isFlickable(i))
            continue;
        const QRectF view = i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
        const bool down = i->property("contentHeight").toDouble() > i->height() + kSlack;
        const bool across = i->property("contentWidth").toDouble() > i->width() + kSlack;
        if (down) {
            const double top = std::max(box.top(), view.top());
            const double bottom = std::min(box.bottom(), view.bottom());
            if (bottom <= top)
                return {};
            box.setTop(top);
            box.setBottom(bottom);
        }
        if (across) {
            const double left = std::max(box.left(), view.left());
            const double right = std::min(box.right(), view.right());
            if (right <= left)
                return {};
            box.setLeft(left);
            box.setRight(right);
        }
    }
    return box;
}

bool isAncestor(const QQuickItem *a, const QQuickItem *b)
{
    for (const QQuickItem *i = b->parentItem(); i; i = i->parentItem()) {
        if (i == a)
            return true;
    }
    return false;
}

void collect(QQuickWindow &window, QQuickItem *item, std::vector<Control> &out)
{
    if (!shownItem(item))
        return;
    if (QAccessibleInterface *a = QAccessible::queryAccessibleInterface(item)) {
        // A control shown at no size is counted too: nobody can press it.
        if (isControlRole(a->role()) && item->isEnabled()) {
            const QRect global = a->rect();
            const QPointF origin = window.mapToGlobal(QPoint(0, 0));
            const QRectF whole = QRectF(global).translated(-origin);
            // The scrolling cut works in the scene; the accessible box is the scene's box moved
            // to the screen and rounded to whole pixels, so each edge of the cut moves with the
            // box's edge on its side. (Scaling the cut by the rounded box's share of the scene's
            // would stretch that rounding by the share cut away: a box 52.4 px high told as 52
            // and cut 46.6 px from its top read 0.7 px above the page's edge.)
            const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            const QRectF cutScene = cutByScrolling(item, scene.isEmpty() ? QRectF(scene.topLeft(), QSizeF(0.01, 0.01)) : scene);
            if (!cutScene.isEmpty() || scene.isEmpty()) {
                QRectF cut = whole;
                if (scene.width() > 0 && scene.height() > 0) {
                    cut.setLeft(whole.left() + (cutScene.left() - scene.left()));
                    cut.setRight(whole.right() - (scene.right() - cutScene.right()));
                    cut.setTop(whole.top() + (cutScene.top() - scene.top()));
                    cut.setBottom(whole.bottom() - (scene.bottom() - cutScene.bottom()));
                }
                out.push_back({item, a->text(QAccessible::Name), cut, whole});
            }
        }
    }
    for (QQuickItem *child : item->childItems())
        collect(window, child, out);
}

bool insideChart(const QQuickItem *item)
{
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (i->property("chart").toBool())
            return true;
    }
    return false;
}

void collectTexts(QQuickWindow &window, QQuickItem *item, std::vector<ShownText> &out)
{
    if (!shownItem(item))
        return;
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) {
        const QString text = item->property("text").toString();
        const QRectF scene = item->mapRectToScene(QRectF(0, 0, std::max(1.0, item->width()), std::max(1.0, item->height())));
        const QRectF windowBox(0, 0, window.width(), window.height());
        if (!text.trimmed().isEmpty() && !cutByScrolling(item, scene).intersected(windowBox).isEmpty()) {
            const QFont font = item->property("font").value<QFont>();
            double size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
            const double scale = item->mapRectToScene(QRectF(0, 0, 100, 100)).height() / 100.0;
            size *= scale;
            const int wrap = item->property("wrapMode").toInt();
            const bool body = wrap != 0 && text.simplified().count(' ') >= 7;
            out.push_back({item, text, size, body, insideChart(item)});
        }
    }
    for (QQuickItem *child : item->childItems())
        collectTexts(window, child, out);
}

double gapBetween(const QRectF &a, const QRectF &b)
{
    const double dx = std::max({0.0, b.left() - a.right(), a.left() - b.right()});
    const double dy = std::max({0.0, b.top() - a.bottom(), a.top() - b.bottom()});
    return std::max(dx, dy);
}

std::string describe(const Control &c)
{
    const QRectF &b = c.box;
    return QStringLiteral("'%1' (%2) at %3,%4 %5x%6")
        .arg(c.name, c.item->objectName())
        .arg(b.x(), 0, 'f', 1).arg(b.y(), 0, 'f', 1).arg(b.width(), 0, 'f', 1).arg(b.height(), 0, 'f', 1)
        .toStdString();
}

void collectVerticalPages(QQuickItem *item, std::vector<QQuickItem *> &out)
{
    if (!shownItem(item))
        return;
    if (isFlickable(item) && item->property("contentHeight").toDouble() > item->height() + kSlack
        && item->property("interactive").toBool())
        out.push_back(item);
    for (QQuickItem *child : item->childItems())
        collectVerticalPages(child, out);
}

// Where a text item draws its lines, in the scene: its painted size, placed by its alignment.
QRectF drawnBox(const QQuickItem *text)
{
    const double w = text->property("contentWidth").toDouble();
    const double h = text->property("contentHeight").toDouble();
    const int horizontal = text->property("horizontalAlignment").toInt();
    const int vertical = text->property("verticalAlignment").toInt();
    const double x = (horizontal & Qt::AlignRight) ? text->width() - w : (horizontal & Qt::AlignHCenter) ? (text->width() - w) / 2 : 0;
    const double y = (vertical & Qt::AlignBottom) ? text->height() - h : (vertical & Qt::AlignVCenter) ? (text->height() - h) / 2 : 0;
    return text->mapRectToScene(QRectF(x, y, w, h));
}

// A control's label stays inside its frame: each line of text drawn in it lies within the
// control, across between its borders, down within its box (a line's box holds its leading, more
// than its letters), as far as scrolling shows both.
void expectTextsInside(QQuickWindow &window, const Control &c, const std::string &where)
{
    const QRectF scene = c.item->mapRectToScene(QRectF(0, 0, c.item->width(), c.item->height()));
    const QObject *frame = c.item->property("border").value<QObject *>();
    const double border = frame ? frame->property("width").toDouble() : 0.0;
    const QRectF inside = cutByScrolling(c.item, scene.adjusted(border, 0, -border, 0));
    if (inside.isEmpty())
        return;
    for (const ShownText &t : textsShown(window, c.item)) {
        if (!t.item->inherits("QQuickText") || t.chart)
            continue;
        const QRectF drawn = cutByScrolling(t.item, drawnBox(t.item));
        if (drawn.isEmpty())
            continue;
        const QRectF grown = inside.adjusted(-kSlack, -kSlack, kSlack, kSlack);
        EXPECT_TRUE(grown.contains(drawn)) << where << ": the text '" << t.text.left(40).toStdString() << "' of "
                                           << describe(c) << " reaches out of its frame ("
                                           << drawn.left() << ".." << drawn.right() << " across, "
                                           << drawn.top() << ".." << drawn.bottom() << " down, inside "
                                           << inside.left() << ".." << inside.right() << ", "
                                           << inside.top() << ".." << inside.bottom() << ")";
    }
}

// The checks of one scroll position.
int checkAsShown(QQuickWindow &window, QQuickItem *layer, bool narrow, const std::string &where)
{
    const std::vector<Control> controls = controlsShown(window, layer);
    const QRectF windowBox(-kSlack, -kSlack, window.width() + 2 * kSlack, window.height() + 2 * kSlack);
    for (const Control &c : controls) {
        EXPECT_TRUE(windowBox.contains(c.box)) << where << ": " << describe(c) << " reaches out of the window";
        EXPECT_FALSE(c.name.isEmpty()) << where << ": a control without a name, " << describe(c);
        if (narrow) {
            EXPECT_GE(c.whole.width(), kLeastControl - kSlack) << where << ": " << describe(c) << " is too narrow for a finger";
            EXPECT_GE(c.whole.height(), kLeastControl - kSlack) << where << ": " << describe(c) << " is too low for a finger";
        }
        expectTextsInside(window, c, where);
    }
    // The design page fits above the bottom menu's bar: nothing of the screen hides behind it.
    UiDriver ui(&window);
    QQuickItem *menu = ui.find(QStringLiteral("bottomMenu"));
    QQuickItem *bar = menu ? ui.find(QStringLiteral("menuBg")) : nullptr;
    if (!narrow && bar && layer == window.contentItem()) {
        const QRectF barBox = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
        for (const Control &c : controls) {
            if (isAncestor(menu, c.item))
                continue;
            const QRectF both = c.box.intersected(barBox);
            EXPECT_FALSE(both.width() > kSlack && both.height() > kSlack)
                << where << ": " << describe(c) << " lies under the bottom menu's bar";
        }
    }
    for (size_t i = 0; i < controls.size(); ++i) {
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const Control &a = controls[i];
            const Control &b = controls[j];
            if (isAncestor(a.item, b.item) || isAncestor(b.item, a.item))
                continue;
            const QRectF both = a.box.intersected(b.box);
            EXPECT_FALSE(both.width() > kSlack && both.height() > kSlack)
                << where << ": " << describe(a) << " overlaps " << describe(b);
            if (narrow && !(both.width() > kSlack && both.height() > kSlack)) {
                EXPECT_GE(gapBetween(a.box, b.box), kLeastGap - kSlack)
                    << where << ": " << describe(a) << " and " << describe(b) << " stand too close";
            }
        }
    }
    if (narrow) {
        for (const ShownText &t : textsShown(window, layer)) {
            const double least = t.chart ? kLeastChartText : t.body ? kLeastBodyText : kLeastText;
            EXPECT_GE(t.pixelSize, least - 0.01) << where << ": the text '" << t.text.left(40).toStdString()
                                                 << "' is set at " << t.pixelSize << " px";
            // A text cut short ("Backup of 16 March 2024, 10:...") hides what it says: in the
            // one-column layouts every text is shown whole, on more lines where it needs them.
            EXPECT_FALSE(t.item->property("truncated").toBool())
                << where << ": the text '" << t.text.left(60).toStdString() << "' is cut short";
        }
    }
    return int(controls.size());
}

} // namespace

void resizeWindow(QQuickWindow &window, QSize size)
{
    window.resize(size);
    // Layouts settle over a frame or two (a layout inside a layout is polished after it), as on
    // a device: a few frames are drawn before anything is measured.
    for (int frame = 0; frame < 3; ++frame) {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        window.grabWindow();
    }
}

void setLowLight(bool on)
{
    ThemePalette::instance().setLowLight(on);
    QCoreApplication::processEvents();
}

QQuickItem *reachableLayer(QQuickWindow &window)
{
    QQuickItem *content = window.contentItem();
    UiDriver ui(&window);
    if (QQuickItem *popups = ui.find(QStringLiteral("popupLayer")); popups && popups->isVisible()
        && popups->property("popups").value<QObject *>() && popups->property("popups").value<QObject *>()->property("open").toBool())
        return popups;
    if (QQuickItem *drawer = ui.find(QStringLiteral("menuDrawer")))
        return drawer;
    return content;
}

std::vector<Control> controlsShown(QQuickWindow &window, QQuickItem *root)
{
    std::vector<Control> out;
    collect(window, root, out);
    // The bottom menu's bar stays reachable under its drawer.
    if (root->objectName() == QLatin1String("menuDrawer")) {
        UiDriver ui(&window);
        if (QQuickItem *button = ui.find(QStringLiteral("menu_button")))
            collect(window, button, out);
    }
    return out;
}

std::vector<ShownText> textsShown(QQuickWindow &window, QQuickItem *root)
{
    std::vector<ShownText> out;
    collectTexts(window, root, out);
    return out;
}

int checkScreenAtSize(QQuickWindow &window, const QString &screen, const WindowSize &size, bool lowLight)
{
    const std::string where = QStringLiteral("%1 at %2 (%3), %4").arg(screen, size.label(), QString::fromLatin1(size.what),
                                                                 lowLight ? QStringLiteral("low light") : QStringLiteral("light"))
                                  .toStdString();
    EXPECT_EQ(window.width(), size.width) << where;
    EXPECT_EQ(window.height(), size.height) << where;
    const QImage shot = UiDriver(&window).grab();
    if (!qEnvironmentVariableIsEmpty("VAYLO_SCREENSHOT_DIR")) {
        const QString dir = qEnvironmentVariable("VAYLO_SCREENSHOT_DIR");
        QDir().mkpath(dir);
        shot.save(QStringLiteral("%1/%2-%3-%4.png").arg(dir, screen, size.label(), lowLight ? QStringLiteral("lowlight") : QStringLiteral("light")));
    }
    QQuickItem *layer = reachableLayer(window);
    int checked = checkAsShown(window, layer, size.narrow(), where);
    // Each page scrolled through, a window's height less a little at a time, and back.
    std::vector<QQuickItem *> pages;
    collectVerticalPages(layer, pages);
    for (QQuickItem *page : pages) {
        const double end = page->property("contentHeight").toDouble() - page->height();
        const double step = std::max(40.0, page->height() * 0.7);
        for (double y = step; y < end + step; y += step) {
            page->setProperty("contentY", std::min(y, end));
            QCoreApplication::processEvents();
            checked += checkAsShown(window, layer, size.narrow(), where + ", scrolled to " + std::to_string(int(std::min(y, end))));
        }
        page->setProperty("contentY", 0.0);
    }
    return checked;
}

void checkScreenAtEverySize(QQuickWindow &window, const QString &screen)
{
    for (bool lowLight : {false, true}) {
        setLowLight(lowLight);
        for (const WindowSize &size : kWindowSizes) {
            resizeWindow(window, QSize(size.width, size.height));
            EXPECT_GT(checkScreenAtSize(window, screen, size, lowLight), 0) << qPrintable(screen) << " shows no control at " << size.label().toStdString();
        }
    }
    setLowLight(false);
    resizeWindow(window, QSize(1024, 768));
}

void checkScreenTurned(QQuickWindow &window, const QString &screen)
{
    for (bool lowLight : {false, true}) {
        setLowLight(lowLight);
        resizeWindow(window, QSize(kPhoneTurned.width, kPhoneTurned.height));
        EXPECT_GT(checkScreenAtSize(window, screen, kPhoneTurned, lowLight), 0) << qPrintable(screen) << " shows no control turned";
    }
    setLowLight(false);
    resizeWindow(window, QSize(1024, 768));
}

void checkEverySizeAndTurned(QQuickWindow &window, const QString &screen)
{
    checkScreenAtEverySize(window, screen);
    checkScreenTurned(window, screen);
}

} // namespace vaylo::test
