#pragma once

// What the charts of the clinic report share on paper: the frame of a chart of 0..10 scores over
// the days (its score axis, its day numbers, the titles of both), and the key of the levels.

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <utility>
#include <vector>

namespace vaylo {

class ClinicDocument;

// The design units of a chart as drawn for the screen: x from `left` to `right`, the score 10
// at `top` and 0 at `base`.
struct DesignSpan {
    double left = 0;
    double right = 0;
    double top = 0;
    double base = 0;
};

// Paints the axes of a chart of scores 0 to 10 into `rect` (device units): the scale with light
// lines at every second point, the day numbers `days` (design x, text) under the plot, `valueTitle`
// beside the scale and `dayTitle` under the numbers. Gives what puts the design units of `span`
// onto the plot.
QTransform paintScoreAxes(QPainter &painter, const ClinicDocument &doc, const QRectF &rect, const DesignSpan &span,
                          const std::vector<std::pair<double, QString>> &days, const QString &valueTitle,
                          const QString &dayTitle);

// One entry of a key: a swatch `colour` with `letter` on it (in `letterColour`), and `name` after
// it; gives the x where the next entry starts.
double paintKeyEntry(QPainter &painter, const ClinicDocument &doc, QPointF topLeft, const QColor &colour,
                     const QString &letter, const QColor &letterColour, const QString &name);

} // namespace vaylo
