#pragma once
// The ring of marks on a baseline badge: `count` small discs evenly round the item, the first at
// the top, going clockwise, each `inset` units in from the edge to its centre; the first `filled`
// in `markColor`, the rest in `emptyColor`, each with a border of `edgeWidth` in `edgeColor`.
// It looks as that many RoundedBox discs would, but is one item: a badge is made in a fraction of
// the time ten items take.
#include "RoundedBox.h"

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace vaylo {

class BadgeMarks : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY changed)
    Q_PROPERTY(int filled READ filled WRITE setFilled NOTIFY changed)
    Q_PROPERTY(qreal markSize READ markSize WRITE setMarkSize NOTIFY changed)
    Q_PROPERTY(qreal inset READ inset WRITE setInset NOTIFY changed)
    Q_PROPERTY(qreal edgeWidth READ edgeWidth WRITE setEdgeWidth NOTIFY changed)
    Q_PROPERTY(QColor markColor READ markColor WRITE setMarkColor NOTIFY changed)
    Q_PROPERTY(QColor emptyColor READ emptyColor WRITE setEmptyColor NOTIFY changed)
    Q_PROPERTY(QColor edgeColor READ edgeColor WRITE setEdgeColor NOTIFY changed)
    QML_ELEMENT

public:
    explicit BadgeMarks(QQuickItem *parent = nullptr);

    int count() const { return m_count; }
    void setCount(int count);
    int filled() const { return m_filled; }
    void setFilled(int filled);
    qreal markSize() const { return m_markSize; }
    void setMarkSize(qreal size);
    qreal inset() const { return m_inset; }
    void setInset(qreal inset);
    qreal edgeWidth() const { return m_edgeWidth; }
    void setEdgeWidth(qreal width);
    QColor markColor() const { return m_markColor; }
    void setMarkColor(const QColor &color);
    QColor emptyColor() const { return m_emptyColor; }
    void setEmptyColor(const QColor &color);
    QColor edgeColor() const { return m_edgeColor; }
    void setEdgeColor(const QColor &color);

    // The centre of mark `index`, in item units.
    QPointF centreOf(int index) const;
    // The two looks of its marks, filled and not.
    std::vector<WholeBox> wholeBoxesAt(qreal pixelsPerUnit) const;

signals:
    void changed();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    template <typename T> void set(T &member, const T &value);

    int m_count = 10;
    int m_filled = 0;
    qreal m_markSize = 32;
    qreal m_inset = 36;
    qreal m_edgeWidth = 1;
    QColor m_markColor{Qt::black};
    QColor m_emptyColor{Qt::white};
    QColor m_edgeColor{Qt::black};
    WindowScaleWatch m_scaleWatch{[this] { update(); }};
};

} // namespace vaylo
