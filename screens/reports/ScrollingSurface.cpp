/*
 * Stores the scroll offset and, only when it differs, notifies listeners and the base surface.
 */
#include "screens/reports/ScrollingSurface.h"

namespace vaylo {

ScrollingSurface::ScrollingSurface(QQuickItem *parent) : PaintedSurface(parent) {}

void ScrollingSurface::setScrollY(double y)
{
    if (y == m_scrollY)
        return;
    m_scrollY = y;
    emit scrollYChanged();
    changed();
}

} // namespace vaylo
