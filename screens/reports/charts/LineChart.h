#pragma once

// What the two line charts share: the activity/exhaustion line chart and the symptom line chart
// draw from (180, 1200) of the line container, 50 units per step to the right, upward for larger
// values, 100 units per point, with lines 6 units wide.

#include "platform/DrawingSurface.h"

#include <QColor>
#include <QPointF>

#include <vector>

namespace vaylo::charts {

inline constexpr QPointF kLineOrigin{180, 1200};
inline constexpr double kLineStep = 50;
inline constexpr double kLineWidth = 6;
inline constexpr double kLinePointHeight = 100;

// Point i for a value of the 0..10 scale, relative to kLineOrigin. Not capped.
QPointF linePoint(int index, int value);

// One polyline through the values: move to point 0, then a line to every point, point 0 first,
// so that a single value still leaves a mark. Nothing for no values.
void drawPolyline(DrawingSurface &surface, const std::vector<int> &values, const QColor &colour);

} // namespace vaylo::charts
