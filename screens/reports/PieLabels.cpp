#include "screens/reports/PieLabels.h"

#include "assets/Palette.h"
#include "platform/RoundedBox.h"

#include "platform/DrawnImage.h"

#include <QHash>
#include <QPainter>
#include <QQuickWindow>
#include <QSGTransformNode>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vaylo {

namespace {

QFont labelFont()
{
    return themeFont(kSmallTextSize, QFont::Bold);
}

// The name laid out as a Text item lays it out: wrapped at word boundaries within `width`, lines
// one under the other from the top, at the font's design metrics; a name written right to left
// set right to left, its lines to the right. Returns the lines' height.
qreal layOut(QTextLayout &layout, qreal width)
{
    const bool rightToLeft = layout.text().isRightToLeft();
    QTextOption option(rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

// The widest line of the name unwrapped: the width a Text item asks for.
qreal naturalWidth(const QString &text)
{
    QTextLayout layout(text, labelFont());
    layOut(layout, std::numeric_limits<qreal>::max() / 4);
    qreal widest = 0;
    for (int k = 0; k < layout.lineCount(); ++k)
        widest = std::max(widest, layout.lineAt(k).naturalTextWidth());
    return widest;
}

// The labels drawn lately, by their name, look and pixels: a pie shows the same labels each time,
// so each is drawn once.
struct LabelKey {
    QString text;
    qreal pixelsPerUnit;
    QRgb ground;
    QRgb edge;
    QRgb ink;
    friend bool operator==(const LabelKey &a, const LabelKey &b)
    {
        return a.text == b.text && a.pixelsPerUnit == b.pixelsPerUnit && a.ground == b.ground && a.edge == b.edge &&
               a.ink == b.ink;
    }
};

size_t qHash(const LabelKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.text, k.pixelsPerUnit, k.ground, k.edge, k.ink);
}

DrawnImageCache<LabelKey> &drawnLabels()
{
    static DrawnImageCache<LabelKey> drawn(2 * 1024 * 1024);
    return drawn;
}

} // namespace

PieLabels::PieLabels(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

QSizeF PieLabels::labelSize(const QString &text)
{
    const qreal width = std::min(naturalWidth(text), kMostTextWidth);
    QTextLayout layout(text, labelFont());
    const qreal height = std::ceil(layOut(layout, width));
    return QSizeF(std::min(kMostWidth, width + 2 * kTextLeft), height + 2 * kTextTop);
}

void PieLabels::setLabels(const QVariantList &labels)
{
    if (labels == m_model)
        return;
    m_model = labels;
    m_labels.clear();
    for (const QVariant &v : labels) {
        const QVariantMap label = v.toMap();
        m_labels.push_back({QPointF(label.value(QStringLiteral("x")).toReal(), label.value(QStringLiteral("y")).toReal()),
                            label.value(QStringLiteral("text")).toString(), QImage()});
    }
    emit labelsChanged();
    polish();
    update();
}

#define VAYLO_SET(member, value)                                                                                   \
    if (member == value)                                                                                           \
        return;                                                                                                    \
    member = value;                                                                                                \
    emit lookChanged();                                                                                            \
    redraw();

void PieLabels::setColor(const QColor &colour)
{
    VAYLO_SET(m_color, colour)
}
void PieLabels::setBorderColor(const QColor &colour)
{
    VAYLO_SET(m_borderColor, colour)
}
void PieLabels::setTextColor(const QColor &colour)
{
    VAYLO_SET(m_textColor, colour)
}

#undef VAYLO_SET

void PieLabels::redraw()
{
    for (Label &label : m_labels)
        label.image = QImage();
    m_drawnPixels = 0;
    polish();
    update();
}

QRectF PieLabels::labelRect(int k) const
{
    if (k < 0 || k >= count())
        return {};
    const Label &label = m_labels[std::size_t(k)];
    return QRectF(label.at, labelSize(label.text));
}

QSize PieLabels::drawnPixels(int k) const
{
    return k < 0 || k >= count() ? QSize() : m_labels[std::size_t(k)].image.size();
}

void PieLabels::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    m_scaleWatch.itemChange(change, value);
}

QImage PieLabels::draw(const QString &text, qreal pixelsPerUnit) const
{
    const QSizeF size = labelSize(text);
    const QSize pixels(std::max(1, qRound(size.width() * pixelsPerUnit)), std::max(1, qRound(size.height() * pixelsPerUnit)));
    const QImage ground =
        drawWholeBox({pixels, std::min(kRadius, std::min(size.width(), size.height()) / 2), kBorderWidth, m_color, m_borderColor},
                     pixelsPerUnit);
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The ground and then the name, each a little see-through, as a box of that opacity with its
    // text shows them.
    painter.setOpacity(kOpacity);
    painter.drawImage(QPointF(0, 0), ground);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(pixelsPerUnit, pixelsPerUnit);
    painter.setPen(m_textColor);
    QTextLayout layout(text, labelFont());
    layOut(layout, size.width() - 2 * kTextLeft);
    layout.draw(&painter, QPointF(kTextLeft, kTextTop));
    return image;
}

void PieLabels::updatePolish()
{
    // The labels are drawn here, before the frame, rather than by the scene graph's thread.
    if (!window())
        return;
    const qreal pixels = pixelsPerUnitOf(*this);
    for (Label &label : m_labels) {
        if (!label.image.isNull() && pixels == m_drawnPixels)
            continue;
        const LabelKey key{label.text, pixels, m_color.rgba(), m_borderColor.rgba(), m_textColor.rgba()};
        label.image = drawnLabels().get(key, [&] { return draw(label.text, pixels); });
    }
    m_drawnPixels = pixels;
    update();
}

QSGNode *PieLabels::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (!window() || m_drawnPixels <= 0) {
        delete oldNode;
        return nullptr;
    }
    // A transform node, if one that moves nothing: Qt's software renderer places the nodes added
    // later under a plain node as if it stood at the window's corner.
    QSGNode *root = oldNode ? oldNode : new QSGTransformNode;
    // One node for each label, in the labels' order; the spare ones go.
    auto *node = static_cast<WholePixelImageNode *>(root->firstChild());
    for (const Label &label : m_labels) {
        if (label.image.isNull())
            continue;
        if (node) {
            node->show(*this, label.image, m_drawnPixels, label.at);
            node = static_cast<WholePixelImageNode *>(node->nextSibling());
            continue;
        }
        // A new node is put in the tree once it shows its image: the renderer reads it then.
        auto *made = new WholePixelImageNode(*window());
        made->show(*this, label.image, m_drawnPixels, label.at);
        root->appendChildNode(made);
    }
    while (node) {
        auto *next = static_cast<WholePixelImageNode *>(node->nextSibling());
        root->removeChildNode(node);
        delete node;
        node = next;
    }
    return root;
}

} // namespace vaylo
