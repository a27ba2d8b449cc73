#pragma once

#include <QObject>
#include <QSizeF>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace vaylo {

// The layout a window of a given logical size gets, by its width as the common breakpoints go:
// compact (a phone upright), medium (a tablet upright, a large phone sideways), expanded (a tablet
// sideways, a desktop). Compact and medium are the one-column layouts; expanded draws the design
// screen, scaled uniformly up to a comfortable size, the rest of a larger window being margin.
class WindowClass : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Each with its own signal: the window opens at these, and a change of one must not ask the
    // window for the other while it is being resized.
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(qreal height READ height WRITE setHeight NOTIFY heightChanged)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(bool compact READ compact NOTIFY changed)
    Q_PROPERTY(bool medium READ medium NOTIFY changed)
    Q_PROPERTY(bool expanded READ expanded NOTIFY changed)
    Q_PROPERTY(bool narrow READ narrow NOTIFY changed)
    Q_PROPERTY(bool shortHeight READ shortHeight NOTIFY changed)
    Q_PROPERTY(qreal designScale READ designScale NOTIFY changed)
    // The height at the window's bottom the bottom menu's bar covers in the narrow layouts (0
    // while it is hidden, and in expanded): pages keep their last row above it.
    Q_PROPERTY(qreal bottomInset READ bottomInset WRITE setBottomInset NOTIFY bottomInsetChanged)

public:
    enum class Kind { Compact, Medium, Expanded };

    // The breakpoints, in logical pixels.
    static constexpr qreal kMediumFrom = 600;
    static constexpr qreal kExpandedFrom = 840;
    static constexpr qreal kShortBelow = 480;
    // The design screen, in units.
    static constexpr qreal kDesignWidth = 2048;
    static constexpr qreal kDesignHeight = 1536;
    // The largest scale of the design: its body text (44 units, capital letters 0.7 of that)
    // stands near 20 px high there. A larger window gives the extra room to margin.
    static constexpr qreal kLargestDesignScale = 0.65;

    static Kind kindFor(qreal width);
    static QString nameOf(Kind kind);
    // The scale the design is drawn at in a window of this size (expanded only; 1 otherwise).
    static qreal designScaleFor(QSizeF window);

    static WindowClass &instance();
    static WindowClass *create(QQmlEngine *, QJSEngine *);

    qreal width() const { return m_size.width(); }
    qreal height() const { return m_size.height(); }
    void setWidth(qreal width);
    void setHeight(qreal height);
    void setSize(QSizeF size);
    Kind kind() const { return kindFor(m_size.width()); }
    QString name() const { return nameOf(kind()); }
    bool compact() const { return kind() == Kind::Compact; }
    bool medium() const { return kind() == Kind::Medium; }
    bool expanded() const { return kind() == Kind::Expanded; }
    bool narrow() const { return !expanded(); }
    bool shortHeight() const { return m_size.height() < kShortBelow; }
    qreal designScale() const { return designScaleFor(m_size); }
    qreal bottomInset() const { return m_bottomInset; }
    void setBottomInset(qreal inset);

signals:
    void changed();
    void widthChanged();
    void heightChanged();
    void bottomInsetChanged();

private:
    WindowClass() = default;
    QSizeF m_size{1024, 768};   // the window's size when it opens
    qreal m_bottomInset = 0;
};

} // namespace vaylo
