#pragma once

#include "platform/DrawingSurface.h"

#include <QtQml/qqmlregistration.h>

namespace vaylo {

// A drawing surface that shows a window of a taller drawing: it is as tall as the part on view,
// and paints the drawing moved up by scrollY. A long activity grid is painted only where it can
// be seen, however many lines it has.
// The base is named in full so that the QML type registrar finds it.
class ScrollingSurface : public vaylo::PaintedSurface {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double scrollY READ scrollY WRITE setScrollY NOTIFY scrollYChanged)

public:
    explicit ScrollingSurface(QQuickItem *parent = nullptr);

    double scrollY() const { return m_scrollY; }
    void setScrollY(double y);

signals:
    void scrollYChanged();

protected:
    double shownFromY() const override { return m_scrollY; }

private:
    double m_scrollY = 0;
};

} // namespace vaylo
