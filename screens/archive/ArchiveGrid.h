#pragma once

// The archive's buttons, in rows, built in C++: a long history shows its buttons as fast as a
// short one. Only the rows in view are built, with two rows above and two below them, so that a
// scroll starts with the next rows ready and a screen reader reaches them. Each button is an item
// of its own (named "archiveButton" and its index, a Button with its label as name for a screen
// reader), drawn as one image of a rounded box with its label: the look of the large yellow
// button. The images are shared by every button of the same label and look.

#include "platform/DrawnImage.h"
#include "platform/RoundedBox.h"
#include "screens/archive/ArchiveScreen.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <QPointer>

#include <map>

namespace vaylo {

class ArchiveGrid;

// One button of the grid. A tap (press and release on it) or a screen reader's press presses it.
class ArchiveGridButton final : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)
    QML_ANONYMOUS

public:
    ArchiveGridButton(ArchiveGrid &grid, int index, const QString &text);

    int index() const { return m_index; }
    QString text() const { return m_text; }
    bool isDown() const { return m_down; }
    // A button built beside the view, for a scroll and a screen reader, draws nothing.
    bool isDrawn() const { return m_drawn; }
    void setDrawn(bool drawn);
    // The size of the image the button shows: its own size in the window's pixels once drawn.
    QSize drawnPixels() const { return m_image.size(); }

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private slots:
    void press();

private:
    void setDown(bool down);
    // The button's box with its label, `pixels` in size at `pixelsPerUnit`.
    QImage draw(qreal pixelsPerUnit, QSize pixels) const;

    ArchiveGrid &m_grid;
    int m_index;
    QString m_text;
    bool m_down = false;
    bool m_drawn = true;
    // The button as drawn for its look now (shared with the cache), at m_imagePixels per unit.
    QImage m_image;
    qreal m_imagePixels = 0;
};

// The grid of an archive screen's buttons, laid out as the screen says.
class ArchiveGrid : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vaylo::ArchiveScreen *screen READ screen WRITE setScreen NOTIFY screenChanged)
    // The part of the grid in view, in its own units: from viewTop, viewHeight high.
    Q_PROPERTY(double viewTop MEMBER m_viewTop WRITE setViewTop NOTIFY viewChanged)
    Q_PROPERTY(double viewHeight MEMBER m_viewHeight WRITE setViewHeight NOTIFY viewChanged)
    // Whether the edge of the view cuts through a button: only then need the view clip the grid.
    Q_PROPERTY(bool cut READ isCut NOTIFY cutChanged)
    // The buttons' look.
    Q_PROPERTY(QColor color MEMBER m_color WRITE setColor NOTIFY lookChanged)
    Q_PROPERTY(QColor pressedColor MEMBER m_pressedColor WRITE setPressedColor NOTIFY lookChanged)
    Q_PROPERTY(QColor borderColor MEMBER m_borderColor WRITE setBorderColor NOTIFY lookChanged)
    Q_PROPERTY(QColor textColor MEMBER m_textColor WRITE setTextColor NOTIFY lookChanged)
    Q_PROPERTY(double radius MEMBER m_radius WRITE setRadius NOTIFY lookChanged)

public:
    // As the large button: the label keeps this margin to the button's edges.
    static constexpr double kLabelMargin = 16;
    static constexpr double kBorderWidth = 2;

    explicit ArchiveGrid(QQuickItem *parent = nullptr);

    ArchiveScreen *screen() const { return m_screen; }
    void setScreen(ArchiveScreen *screen);
    void setViewTop(double top);
    void setViewHeight(double height);
    void setColor(const QColor &colour);
    void setPressedColor(const QColor &colour);
    void setBorderColor(const QColor &colour);
    void setTextColor(const QColor &colour);
    void setRadius(double radius);

    QColor buttonColour(bool down) const { return down ? m_pressedColor : m_color; }
    QColor textColor() const { return m_textColor; }
    QColor borderColor() const { return m_borderColor; }
    double radius() const { return m_radius; }
    bool isCut() const { return m_cut; }

    // Every button draws itself again, for a new look or a new scale.
    void redrawButtons();

signals:
    void screenChanged();
    void viewChanged();
    void lookChanged();
    void cutChanged();
    // The button of `index` was pressed.
    void pressed(int index);

protected:
    void componentComplete() override;
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void relayout();
    void dropAll();

    QPointer<ArchiveScreen> m_screen;
    double m_viewTop = 0;
    double m_viewHeight = 0;
    QColor m_color{Qt::yellow};
    QColor m_pressedColor{Qt::darkYellow};
    QColor m_borderColor{Qt::black};
    QColor m_textColor{Qt::black};
    double m_radius = 0;
    std::map<int, ArchiveGridButton *> m_built;
    bool m_rebuildAll = false;
    bool m_cut = false;
    // The window's size sets the scale of the design, and with it the buttons' pixels.
    WindowScaleWatch m_scaleWatch{[this] { redrawButtons(); }};
};

} // namespace vaylo
