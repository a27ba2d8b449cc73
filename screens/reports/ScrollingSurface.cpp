#include "screens/reports/ScrollingSurface.h"

#include <QPainter>

namespace vaylo {

ScrollingSurface::ScrollingSurface(QQuickItem *parent) : PaintedSurface(parent) {}

void ScrollingSurface::setScrollY(double y)
{
    if (y == m_scrollY)
        return;
    m_scrollY = y;
    emit scrollYChanged();
    update();
}

void ScrollingSurface::paint(QPainter *painter)
{
    painter->setClipRect(QRectF(0, 0, width(), height()));
    painter->translate(0, -m_scrollY);
    paintDrawing(*painter, drawing());
}

} // namespace vaylo
