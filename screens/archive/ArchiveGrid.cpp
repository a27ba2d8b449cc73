#include "screens/archive/ArchiveGrid.h"

#include "assets/Palette.h"
#include "screens/archive/ArchiveScreen.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QTextLayout>
#include <QtQuick/private/qquickaccessibleattached_p.h>

#include <QHash>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace vaylo {

namespace {

// A button's nodes: its box, and its label over it.
class ButtonNode final : public QSGNode {
public:
    QSGNode *box = nullptr;
    QSGImageNode *label = nullptr;
};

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

// The labels drawn lately, by their text and look: the archive shows the same labels each time it
// is entered, so a label is drawn once. Images are shared, not copied, with the nodes that show
// them; the cache holds at most a few screens' worth.
struct LabelKey {
    QString text;
    QSizeF size;
    qreal pixelsPerUnit;
    QRgb colour;
    friend bool operator==(const LabelKey &a, const LabelKey &b)
    {
        return std::tie(a.text, a.pixelsPerUnit, a.colour) == std::tie(b.text, b.pixelsPerUnit, b.colour) &&
               a.size == b.size;
    }
};

size_t qHash(const LabelKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.text, k.size.width(), k.size.height(), k.pixelsPerUnit, k.colour);
}

constexpr int kLabelsKept = 96;

QHash<LabelKey, ArchiveGridButton::Label> &drawnLabels()
{
    static QHash<LabelKey, ArchiveGridButton::Label> labels;
    return labels;
}

} // namespace

// --- ArchiveGridButton

ArchiveGridButton::ArchiveGridButton(ArchiveGrid &grid, int index, const QString &text)
    : RoundedBox(&grid), m_grid(grid), m_index(index), m_text(text)
{
    setObjectName(QStringLiteral("archiveButton%1").arg(index));
    setAcceptedMouseButtons(Qt::LeftButton);
    setWholeImage(true);
    auto *accessible =
        qobject_cast<QQuickAccessibleAttached *>(qmlAttachedPropertiesObject<QQuickAccessibleAttached>(this, true));
    if (accessible) {
        accessible->setRole(QAccessible::Button);
        accessible->setName(text);
        connect(accessible, &QQuickAccessibleAttached::pressAction, this, &ArchiveGridButton::press);
    }
}

void ArchiveGridButton::updatePolish()
{
    // The label is drawn here, before the frame, rather than by the scene graph's thread.
    const qreal scale = pixelsPerUnit();
    const QColor colour = m_grid.textColor();
    if (scale == m_labelScale && colour == m_labelColour && size() == m_labelSize)
        return;
    m_labelScale = scale;
    m_labelColour = colour;
    m_labelSize = size();
    auto &drawn = drawnLabels();
    const LabelKey key{m_text, size(), scale, colour.rgba()};
    auto found = drawn.constFind(key);
    if (found == drawn.cend()) {
        if (drawn.size() >= kLabelsKept)
            drawn.clear();
        found = drawn.insert(key, drawLabel(scale));
    }
    m_label = *found;
    m_labelChanged = true;
    update();
}

void ArchiveGridButton::itemChange(ItemChange change, const ItemChangeData &value)
{
    RoundedBox::itemChange(change, value);
    if (change == ItemSceneChange) {
        // The window's size sets the scale of the design, and with it the label's pixels.
        disconnect(m_windowWidth);
        disconnect(m_windowHeight);
        if (value.window) {
            m_windowWidth = connect(value.window, &QWindow::widthChanged, this, &QQuickItem::polish);
            m_windowHeight = connect(value.window, &QWindow::heightChanged, this, &QQuickItem::polish);
            polish();
        }
    }
    if (change == ItemDevicePixelRatioHasChanged)
        polish();
}

void ArchiveGridButton::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    RoundedBox::geometryChange(newGeometry, oldGeometry);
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
    setColor(m_grid.buttonColour(down));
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

ArchiveGridButton::Label ArchiveGridButton::drawLabel(qreal pixelsPerUnit) const
{
    Label out;
    const QRectF room(ArchiveGrid::kLabelMargin, ArchiveGrid::kLabelMargin, width() - 2 * ArchiveGrid::kLabelMargin,
                      height() - 2 * ArchiveGrid::kLabelMargin);
    if (m_text.isEmpty() || room.width() <= 0 || room.height() <= 0 || pixelsPerUnit <= 0)
        return out;

    QTextLayout layout(m_text, fittedFont(m_text, room.width()));
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    double y = 0;
    QRectF inked;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        line.setPosition(QPointF(0, y));
        y += line.height();
        inked = inked.united(line.naturalTextRect());
    }
    layout.endLayout();
    // Centred in the room both ways, as the large button's text.
    const QPointF origin(room.left(), room.top() + (room.height() - y) / 2);
    inked.translate(origin);
    if (inked.isEmpty())
        return out;

    // The label's pixels, a pixel more all round for the edges' antialiasing.
    const QRect pixels = QRectF(inked.topLeft() * pixelsPerUnit, inked.size() * pixelsPerUnit)
                             .toAlignedRect()
                             .adjusted(-1, -1, 1, 1);
    out.image = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    if (out.image.isNull())
        return out;
    out.image.fill(Qt::transparent);
    QPainter painter(&out.image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(-pixels.topLeft());
    painter.scale(pixelsPerUnit, pixelsPerUnit);
    painter.setPen(m_grid.textColor());
    layout.draw(&painter, origin);
    painter.end();
    out.place = QRectF(QPointF(pixels.topLeft()) / pixelsPerUnit, QSizeF(pixels.size()) / pixelsPerUnit);
    return out;
}

QSGNode *ArchiveGridButton::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    auto *node = static_cast<ButtonNode *>(oldNode);
    if (!window() || !m_drawn) {
        delete node;
        return nullptr;
    }
    if (!node)
        node = new ButtonNode;

    // The box, as a rounded box draws it. It may replace its node (the old one leaves its parent
    // as it goes); one that stays stays in place, for the renderer keeps what it knows of it.
    QSGNode *box = RoundedBox::updatePaintNode(node->box, data);
    if (box != node->box) {
        node->box = box;
        if (box)
            node->prependChildNode(box);
    }

    if (m_labelChanged || !node->label) {
        m_labelChanged = false;
        if (m_label.image.isNull()) {
            delete node->label;
            node->label = nullptr;
        } else {
            if (!node->label) {
                node->label = window()->createImageNode();
                node->label->setOwnsTexture(true);
                node->label->setFiltering(QSGTexture::Linear);
                node->appendChildNode(node->label);
            }
            node->label->setTexture(window()->createTextureFromImage(m_label.image, QQuickWindow::TextureHasAlphaChannel));
            node->label->setRect(m_label.place);
        }
    }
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
    restyle();
}
void ArchiveGrid::setPressedColor(const QColor &colour)
{
    VAYLO_SET(m_pressedColor, colour, lookChanged)
    restyle();
}
void ArchiveGrid::setBorderColor(const QColor &colour)
{
    VAYLO_SET(m_borderColor, colour, lookChanged)
    restyle();
}
void ArchiveGrid::setTextColor(const QColor &colour)
{
    VAYLO_SET(m_textColor, colour, lookChanged)
    restyle();
}
void ArchiveGrid::setRadius(double radius)
{
    VAYLO_SET(m_radius, radius, lookChanged)
    restyle();
}

#undef VAYLO_SET

void ArchiveGrid::relayout()
{
    if (isComponentComplete())
        polish();
}

void ArchiveGrid::restyle()
{
    for (auto &[index, button] : m_built) {
        button->setColor(buttonColour(button->isDown()));
        button->setRadius(m_radius);
        button->border()->setColor(m_borderColor);
        button->polish();
    }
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
        button->setColor(m_color);
        button->setRadius(m_radius);
        button->border()->setColor(m_borderColor);
        button->border()->setWidth(kBorderWidth);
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
