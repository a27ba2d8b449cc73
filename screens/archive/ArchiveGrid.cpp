#include "screens/archive/ArchiveGrid.h"

#include "assets/Palette.h"
#include "screens/archive/ArchiveScreen.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QQuickWindow>
#include <QTextLayout>
#include <QtQml/qqml.h>

#include <QHash>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace vaylo {

namespace {

// As a Text that shrinks to fit its width: the largest size, from the button size down to the
// small size, at which no word of the label is wider than the room (the words then wrap).
QFont fittedFont(const QString &text, double room)
{
    if (ThemePalette::fitsButton(text, room))
        return themeFont(kButtonTextSize, QFont::Bold);
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int size = kButtonTextSize; size > kSmallTextSize; --size) {
        const QFont font = themeFont(size, QFont::Bold);
        const QFontMetricsF metrics(font);
        const bool fits = std::all_of(words.cbegin(), words.cend(),
                                      [&](const QString &w) { return metrics.horizontalAdvance(w) <= room; });
        if (fits)
            return font;
    }
    return themeFont(kSmallTextSize, QFont::Bold);
}

// The buttons drawn lately, by their label and look: the archive shows the same buttons each
// time it is entered, so each is drawn once. The cache holds a few screens' worth, less at a large
// window's pixels.
struct ButtonKey {
    QString text;
    QSize pixels;
    qreal pixelsPerUnit;
    QRgb fill;
    QRgb edge;
    QRgb textColour;
    qreal radius;

    auto tie() const { return std::tie(text, pixelsPerUnit, fill, edge, textColour, radius); }
    friend bool operator==(const ButtonKey &a, const ButtonKey &b) { return a.tie() == b.tie() && a.pixels == b.pixels; }
};

size_t qHash(const ButtonKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.text, k.pixels.width(), k.pixels.height(), k.pixelsPerUnit, k.fill, k.edge,
                      k.textColour, k.radius);
}

DrawnImageCache<ButtonKey> &drawnButtons()
{
    static DrawnImageCache<ButtonKey> drawn(4 * 1024 * 1024);
    return drawn;
}

// What makes an item's attached Accessible object: looked up once, from the type Qt Quick
// registers for it (registered by the first import of QtQuick, before any screen is made).
QQmlAttachedPropertiesFunc accessibleAttachedMaker()
{
    static const QQmlAttachedPropertiesFunc make = [] {
        const QMetaObject *type = QMetaType::fromName("QQuickAccessibleAttached*").metaObject();
        return type ? qmlAttachedPropertiesFunction(nullptr, type) : nullptr;
    }();
    return make;
}

} // namespace

// --- ArchiveGridButton

ArchiveGridButton::ArchiveGridButton(ArchiveGrid &grid, int index, const QString &text)
    : QQuickItem(&grid), m_grid(grid), m_index(index), m_text(text)
{
    setFlag(ItemHasContents);
    setObjectName(QStringLiteral("archiveButton") + QString::number(index));
    setAcceptedMouseButtons(Qt::LeftButton);
    // The attached Accessible, as QML's "Accessible." makes it, set through its QML properties and
    // signal: Qt Quick's type by the name it registers, public API only.
    QObject *accessible = accessibleAttachedMaker() ? qmlAttachedPropertiesObject(this, accessibleAttachedMaker(), true) : nullptr;
    if (accessible) {
        accessible->setProperty("role", QVariant::fromValue(QAccessible::Button));
        accessible->setProperty("name", text);
        connect(accessible, SIGNAL(pressAction()), this, SLOT(press()));
    }
    // Drawn before the first frame that shows it.
    polish();
}

void ArchiveGridButton::updatePolish()
{
    // The button is drawn here, before the frame, rather than by the scene graph's thread.
    if (!window() || width() <= 0 || height() <= 0)
        return;
    const qreal pixels = pixelsPerUnitOf(*this);
    const ButtonKey key{m_text, wholeBoxPixels(*this, pixels), pixels, m_grid.buttonColour(m_down).rgba(),
                        m_grid.borderColor().rgba(), m_grid.textColor().rgba(), m_grid.radius()};
    const QImage image = drawnButtons().get(key, [&] { return draw(pixels, key.pixels); });
    if (image.cacheKey() == m_image.cacheKey() && pixels == m_imagePixels)
        return;
    m_image = image;
    m_imagePixels = pixels;
    update();
}

QImage ArchiveGridButton::draw(qreal pixelsPerUnit, QSize pixels) const
{
    // As a Rectangle: the radius at most half the shorter side, the border at most half of it too.
    const qreal half = std::min(width(), height()) / 2;
    QImage image = drawWholeBox({pixels, std::clamp(m_grid.radius(), qreal(0), half), std::min(ArchiveGrid::kBorderWidth, half),
                                 m_grid.buttonColour(m_down), m_grid.borderColor()},
                                pixelsPerUnit);
    if (image.isNull())
        return image;
    const QRectF room(ArchiveGrid::kLabelMargin, ArchiveGrid::kLabelMargin, width() - 2 * ArchiveGrid::kLabelMargin,
                      height() - 2 * ArchiveGrid::kLabelMargin);
    if (m_text.isEmpty() || room.width() <= 0 || room.height() <= 0)
        return image;

    QTextLayout layout(m_text, fittedFont(m_text, room.width()));
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    // Centred in the room both ways, as the large button's text.
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(pixelsPerUnit, pixelsPerUnit);
    painter.setPen(m_grid.textColor());
    layout.draw(&painter, QPointF(room.left(), room.top() + (room.height() - y) / 2));
    return image;
}

void ArchiveGridButton::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        polish();
}

void ArchiveGridButton::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void ArchiveGridButton::setDrawn(bool drawn)
{
    if (drawn == m_drawn)
        return;
    m_drawn = drawn;
    update();
}

void ArchiveGridButton::setDown(bool down)
{
    if (down == m_down)
        return;
    m_down = down;
    polish();
}

void ArchiveGridButton::press()
{
    emit m_grid.pressed(m_index);
}

void ArchiveGridButton::mousePressEvent(QMouseEvent *event)
{
    setDown(true);
    event->accept();
}

void ArchiveGridButton::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void ArchiveGridButton::mouseReleaseEvent(QMouseEvent *event)
{
    const bool tapped = m_down && contains(event->position());
    setDown(false);
    event->accept();
    if (tapped)
        press();
}

void ArchiveGridButton::mouseUngrabEvent()
{
    setDown(false);
}

QSGNode *ArchiveGridButton::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<WholePixelImageNode *>(oldNode);
    if (!window() || !m_drawn || m_image.isNull() || m_imagePixels <= 0) {
        delete node;
        return nullptr;
    }
    if (!node)
        node = new WholePixelImageNode(*window());
    // Placed again each time: a scroll moves the button on screen.
    node->show(*this, m_image, m_imagePixels);
    return node;
}

// --- ArchiveGrid

ArchiveGrid::ArchiveGrid(QQuickItem *parent) : QQuickItem(parent) {}

void ArchiveGrid::componentComplete()
{
    QQuickItem::componentComplete();
    // The rows in view are there as soon as the screen is.
    updatePolish();
}

void ArchiveGrid::setScreen(ArchiveScreen *screen)
{
    if (screen == m_screen)
        return;
    m_screen = screen;
    m_rebuildAll = true;
    emit screenChanged();
    relayout();
}

#define VAYLO_SET(member, value, signal)                                                                           \
    if (member == value)                                                                                           \
        return;                                                                                                    \
    member = value;                                                                                                \
    emit signal();

void ArchiveGrid::setViewTop(double top)
{
    VAYLO_SET(m_viewTop, top, viewChanged)
    // The buttons moved on screen: each places its images on whole pixels again.
    for (auto &[index, button] : m_built)
        if (button->isDrawn())
            button->update();
    relayout();
}
void ArchiveGrid::setViewHeight(double height)
{
    VAYLO_SET(m_viewHeight, height, viewChanged)
    relayout();
}
void ArchiveGrid::setColor(const QColor &colour)
{
    VAYLO_SET(m_color, colour, lookChanged)
    redrawButtons();
}
void ArchiveGrid::setPressedColor(const QColor &colour)
{
    VAYLO_SET(m_pressedColor, colour, lookChanged)
    redrawButtons();
}
void ArchiveGrid::setBorderColor(const QColor &colour)
{
    VAYLO_SET(m_borderColor, colour, lookChanged)
    redrawButtons();
}
void ArchiveGrid::setTextColor(const QColor &colour)
{
    VAYLO_SET(m_textColor, colour, lookChanged)
    redrawButtons();
}
void ArchiveGrid::setRadius(double radius)
{
    VAYLO_SET(m_radius, radius, lookChanged)
    redrawButtons();
}

#undef VAYLO_SET

void ArchiveGrid::relayout()
{
    if (isComponentComplete())
        polish();
}

void ArchiveGrid::redrawButtons()
{
    for (auto &[index, button] : m_built)
        button->polish();
}

void ArchiveGrid::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    m_scaleWatch.itemChange(change, value);
}

void ArchiveGrid::dropAll()
{
    for (auto &[index, button] : m_built) {
        button->setParentItem(nullptr);
        button->deleteLater();
    }
    m_built.clear();
}

void ArchiveGrid::updatePolish()
{
    if (m_rebuildAll) {
        dropAll();
        m_rebuildAll = false;
    }
    const int count = m_screen ? m_screen->count() : 0;
    if (count == 0) {
        dropAll();
        return;
    }
    const int columns = ArchiveScreen::columns();
    const double rowStep = ArchiveScreen::rowStep();

    // The rows that reach into the view, and two more on either side.
    const int rows = (count + columns - 1) / columns;
    const int firstInView = int(std::floor(std::max(0.0, m_viewTop) / rowStep));
    const int lastInView = int(std::ceil((m_viewTop + std::max(0.0, m_viewHeight)) / rowStep)) - 1;
    const int firstRow = std::clamp(firstInView - 2, 0, rows - 1);
    const int lastRow = std::clamp(lastInView + 2, firstRow, rows - 1);
    const int first = firstRow * columns;
    const int last = std::min(count - 1, (lastRow + 1) * columns - 1);

    for (auto it = m_built.begin(); it != m_built.end();) {
        if (it->first < first || it->first > last) {
            it->second->setParentItem(nullptr);
            it->second->deleteLater();
            it = m_built.erase(it);
        } else {
            ++it;
        }
    }
    for (int k = first; k <= last; ++k) {
        if (m_built.count(k))
            continue;
        auto *button = new ArchiveGridButton(*this, k, m_screen->label(k));
        button->setPosition(QPointF((k % columns) * ArchiveScreen::columnStep(), (k / columns) * rowStep));
        button->setSize(QSizeF(ArchiveScreen::kButtonWidth, ArchiveScreen::kButtonHeight));
        // A screen reader goes through the buttons in their order.
        const auto after = m_built.upper_bound(k);
        if (after != m_built.end())
            button->stackBefore(after->second);
        m_built.emplace(k, button);
    }

    // The buttons in view are drawn; the view is cut only where a drawn button reaches past it.
    const double viewBottom = m_viewTop + std::max(0.0, m_viewHeight);
    bool cut = false;
    for (auto &[index, button] : m_built) {
        const double top = button->y(), bottom = top + button->height();
        const bool drawn = bottom > m_viewTop && top < viewBottom;
        button->setDrawn(drawn);
        cut = cut || (drawn && (top < m_viewTop || bottom > viewBottom));
    }
    if (cut != m_cut) {
        m_cut = cut;
        emit cutChanged();
    }
}

} // namespace vaylo
