#pragma once

#include <QImage>
#include <QPointF>
#include <QString>

class QAccessibleInterface;
class QQuickItem;
class QQuickWindow;

namespace vaylo::test {

// Drives the real window the way a finger would: finds elements by objectName and taps them.
class UiDriver {
public:
    explicit UiDriver(QQuickWindow *window) : m_window(window) {}

    // The first visible item with this objectName (depth first), or null.
    QQuickItem *find(const QString &objectName) const;
    bool isShown(const QString &objectName) const;
    // Taps the centre of the element; false when it is not on screen.
    bool tap(const QString &objectName);
    bool tapItem(QQuickItem *item);
    // Presses at `from`, moves to `to` in steps, releases (window coordinates).
    void drag(QPointF from, QPointF to, int steps = 10);
    QPointF centreOf(QQuickItem *item) const;
    // Lets the scene settle and grabs what the window shows.
    QImage grab();
    void settle();
    // Text of the first Text child with this objectName under the element.
    QString textOf(const QString &objectName) const;

    QQuickWindow *window() const { return m_window; }

private:
    QQuickWindow *m_window;
};

// What a screen reader reaches for the item, or null.
QAccessibleInterface *accessible(QQuickItem *item);
// Every visible button below `root` has a name and a press action (gtest expectations).
void expectEveryButtonNamed(QQuickItem *root);

} // namespace vaylo::test
