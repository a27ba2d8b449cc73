#pragma once

// The names over a pie's wedges, each on a light ground so that it reads on every wedge colour:
// a rounded box of the surface colour with a thin border, a little see-through, and the name in
// the small type, bold, wrapped within 476 units. One item shows them all, built in C++: each
// label is drawn once, as one image of its ground and name, and shown again from the image each
// time its pie is. A pie's labels change with every report, and making a Text and a box for each
// took about half of a switch to a pie. They are not read by a screen reader on their own: the
// chart's description gives the same names with their shares.

#include "platform/DrawnImage.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace vaylo {

class PieLabels : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // The labels, each {x, y, text}: its top-left corner in the item's units, and its name.
    Q_PROPERTY(QVariantList labels READ labels WRITE setLabels NOTIFY labelsChanged)
    // The ground, its border and the name's colour.
    Q_PROPERTY(QColor color MEMBER m_color WRITE setColor NOTIFY lookChanged)
    Q_PROPERTY(QColor borderColor MEMBER m_borderColor WRITE setBorderColor NOTIFY lookChanged)
    Q_PROPERTY(QColor textColor MEMBER m_textColor WRITE setTextColor NOTIFY lookChanged)

public:
    static constexpr qreal kOpacity = 0.92;
    static constexpr qreal kRadius = 10;
    static constexpr qreal kBorderWidth = 1;
    // The name's place on its ground, and the widest it and the ground may be.
    static constexpr qreal kTextLeft = 12;
    static constexpr qreal kTextTop = 4;
    static constexpr qreal kMostTextWidth = 476;
    static constexpr qreal kMostWidth = 500;

    explicit PieLabels(QQuickItem *parent = nullptr);

    QVariantList labels() const { return m_model; }
    void setLabels(const QVariantList &labels);
    void setColor(const QColor &colour);
    void setBorderColor(const QColor &colour);
    void setTextColor(const QColor &colour);

    // A label's size in units: its name's width unwrapped, at most 476, with 12 units of ground
    // either side; its lines' height with 4 units above and below.
    static QSizeF labelSize(const QString &text);
    // Where label `k` is, in the item's units; and the size of the image it is shown from, in the
    // window's pixels (empty until drawn).
    QRectF labelRect(int k) const;
    QSize drawnPixels(int k) const;
    int count() const { return int(m_labels.size()); }

signals:
    void labelsChanged();
    void lookChanged();

protected:
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    struct Label {
        QPointF at;
        QString text;
        QImage image;
    };
    void redraw();
    QImage draw(const QString &text, qreal pixelsPerUnit) const;

    QVariantList m_model;
    std::vector<Label> m_labels;
    qreal m_drawnPixels = 0;
    QColor m_color{Qt::white};
    QColor m_borderColor{Qt::gray};
    QColor m_textColor{Qt::black};
    // The window's size sets the scale of the design, and with it the labels' pixels.
    WindowScaleWatch m_scaleWatch{[this] { redraw(); }};
};

} // namespace vaylo
