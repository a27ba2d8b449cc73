/*
 * Paints a ring of small discs as one Qt Quick item. A property that takes a new value emits
 * changed(), which the constructor ties to update(); a new size, a new parent or the scale watch
 * asks for a repaint too. updatePaintNode then renders just two disc images, filled and empty, and
 * places one of them at each centreOf position, keeping its nodes from one paint to the next.
 */
#include "BadgeMarks.h"

#include "RoundedBox.h"

#include <QImage>
#include <QQuickWindow>
#include <QSGImageNode>

#include <cmath>
#include <vector>

namespace vaylo {

namespace {

// The marks' node: one image node a mark under it.
using RingNode = QSGTransformNode;

} // namespace

BadgeMarks::BadgeMarks(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &BadgeMarks::changed, this, &QQuickItem::update);
}

// An equal value returns early, so setting a property to what it already holds neither notifies
// nor repaints.
template <typename T> void BadgeMarks::set(T &member, const T &value)
{
    if (member == value)
        return;
    member = value;
    emit changed();
}

// A negative count becomes 0, which updatePaintNode treats as nothing to draw; below zero its
// trimming loop would never end.
void BadgeMarks::setCount(int count) { set(m_count, std::max(0, count)); }
void BadgeMarks::setFilled(int filled) { set(m_filled, filled); }
void BadgeMarks::setMarkSize(qreal size) { set(m_markSize, size); }
void BadgeMarks::setInset(qreal inset) { set(m_inset, inset); }
void BadgeMarks::setEdgeWidth(qreal width) { set(m_edgeWidth, width); }
void BadgeMarks::setMarkColor(const QColor &color) { set(m_markColor, color); }
void BadgeMarks::setEmptyColor(const QColor &color) { set(m_emptyColor, color); }
void BadgeMarks::setEdgeColor(const QColor &color) { set(m_edgeColor, color); }

QPointF BadgeMarks::centreOf(int index) const
{
    // The -90 turns the start from the right to the top, and y growing downwards makes it
    // clockwise. With 4 marks in a 200x200 item and inset 36, index 0 is at (100, 36) and index 1
    // at (164, 100).
    const qreal angle = (index * 360.0 / std::max(1, m_count) - 90) * M_PI / 180;
    return QPointF(width() / 2 + std::cos(angle) * (width() / 2 - m_inset),
                   height() / 2 + std::sin(angle) * (height() / 2 - m_inset));
}

std::vector<WholeBox> BadgeMarks::wholeBoxesAt(qreal pixelsPerUnit) const
{
    const int side = std::max(1, qRound(m_markSize * pixelsPerUnit));
    const qreal radius = m_markSize / 2;
    const qreal border = std::clamp(qreal(qRound(m_edgeWidth)), qreal(0), radius);
    // updatePaintNode relies on this order: filled first, empty second.
    return {{QSize(side, side), radius, border, m_markColor, m_edgeColor},
            {QSize(side, side), radius, border, m_emptyColor, m_edgeColor}};
}

void BadgeMarks::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    if (newGeometry.size() != oldGeometry.size())
        update();
    QQuickItem::geometryChange(newGeometry, oldGeometry);
}

void BadgeMarks::itemChange(ItemChange change, const ItemChangeData &value)
{
    m_scaleWatch.itemChange(change, value);
    if (change == ItemParentHasChanged)
        update();
    QQuickItem::itemChange(change, value);
}

QSGNode *BadgeMarks::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (!window() || m_count == 0 || width() <= 0 || height() <= 0 || m_markSize <= 0) {
        delete oldNode;
        return nullptr;
    }
    // Each mark is the image of a disc as a RoundedBox draws it whole, shared by every mark of its
    // look, and placed on the whole pixel nearest its place so that it is sharp.
    const qreal pixels = pixelsPerUnitOf(*this);
    const std::vector<WholeBox> looks = wholeBoxesAt(pixels);
    const QImage filled = wholeBoxImage(looks[0], pixels);
    const QImage empty = wholeBoxImage(looks[1], pixels);
    const qreal radius = m_markSize / 2;

    auto *root = static_cast<RingNode *>(oldNode);
    if (!root)
        root = new RingNode;
    // Surplus nodes go from the end; deleting a node also takes it out of its parent, so
    // childCount falls.
    while (root->childCount() > m_count)
        delete root->lastChild();
    while (root->childCount() < m_count)
        root->appendChildNode(new WholePixelImageNode(*window()));
    auto *node = static_cast<WholePixelImageNode *>(root->firstChild());
    for (int i = 0; i < m_count; ++i, node = static_cast<WholePixelImageNode *>(node->nextSibling()))
        node->show(*this, i < m_filled ? filled : empty, pixels, centreOf(i) - QPointF(radius, radius));
    return root;
}

} // namespace vaylo
