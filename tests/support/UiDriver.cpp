/*
 * Looks up items in the window's tree by objectName and sends mouse events at their positions.
 * Hidden items are skipped, so an absent item and an invisible one give the same null. Input is
 * wrapped in settle() calls, so queued work has run before the caller checks the outcome; the
 * lookups do not settle by themselves.
 */
#include "tests/support/UiDriver.h"

#include "tests/support/TestSupport.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace vaylo::test {

namespace {

bool effectivelyVisible(const QQuickItem *item)
{
    // An item's own opacity stays 1 inside a parent at 0, so the parents are checked too. Being
    // covered by another item does not count as hidden.
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (!i->isVisible() || i->opacity() == 0)
            return false;
    }
    return true;
}

QQuickItem *findIn(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    // A hidden match does not end the search: a visible item of the same name further on is still
    // found.
    if (root->objectName() == name && effectivelyVisible(root))
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *hit = findIn(child, name))
            return hit;
    }
    return nullptr;
}

} // namespace

QQuickItem *UiDriver::find(const QString &objectName) const
{
    return findIn(m_window->contentItem(), objectName);
}

bool UiDriver::isShown(const QString &objectName) const
{
    return find(objectName) != nullptr;
}

QPointF UiDriver::centreOf(QQuickItem *item) const
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

bool UiDriver::tapItem(QQuickItem *item)
{
    if (!item)
        return false;
    settle();
    // The click goes to the window, so whatever lies on top at that point receives it. True means
    // only that a click was sent.
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centreOf(item).toPoint());
    settle();
    return true;
}

bool UiDriver::tap(const QString &objectName)
{
    return tapItem(find(objectName));
}

void UiDriver::drag(QPointF from, QPointF to, int steps)
{
    settle();
    QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, from.toPoint());
    for (int i = 1; i <= steps; ++i) {
        // From x 100 to 200 in 10 steps, the moves land on 110, 120 and so on up to 200. The cast
        // avoids an integer division that would give 0 until the last step.
        const QPointF p = from + (to - from) * (double(i) / steps);
        QTest::mouseMove(m_window, p.toPoint(), 5);
    }
    QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, to.toPoint());
    settle();
}

void UiDriver::settle()
{
    // Handling one event can queue another, hence several rounds; the fixed count ends even when
    // an animation never does.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QImage UiDriver::grab()
{
    settle();
    return m_window->grabWindow();
}

QString UiDriver::textOf(const QString &objectName) const
{
    QQuickItem *item = find(objectName);
    return item ? item->property("text").toString() : QString();
}

QAccessibleInterface *accessible(QQuickItem *item)
{
    return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
}

void expectEveryButtonNamed(QQuickItem *root)
{
    if (!root->isVisible())
        return;
    if (QAccessibleInterface *a = accessible(root)) {
        if (a->role() == QAccessible::Button) {
            EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << root->objectName().toStdString();
            // Leaves this call before the null pointer is used below.
            ASSERT_NE(a->actionInterface(), nullptr) << root->objectName().toStdString();
            EXPECT_TRUE(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
                << root->objectName().toStdString();
        }
    }
    for (QQuickItem *c : root->childItems())
        expectEveryButtonNamed(c);
}

} // namespace vaylo::test
