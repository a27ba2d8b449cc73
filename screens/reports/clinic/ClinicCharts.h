#pragma once

// What the charts of the clinic report share on paper: one axis of dates (a step per calendar day
// of the diary, each labelled with its weekday and day, the month where it starts), the same plot
// edges for every chart so that charts on a page line up day for day, a scale of scores 0 to 10,
// the grid's levels as they print (a lightness ramp that darkens with activity, Sleep hatched as
// well), and the entries of a key.

#include "analysis/ActivityLevel.h"

#include <QColor>
#include <QDate>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace vaylo {

class ClinicDocument;

// The ink of the charts' data (lines, points, bars' outlines) and of their grid lines: the data
// always the darker.
QColor chartInk();
QColor chartGridLine();
// The bars of the activity chart and of the exhaustion beside them.
QColor activityBarColour();
QColor exhaustionBarColour();

// A level as the grid prints it: its fill, the colour of its letter on it, and whether it is
// hatched (Sleep: told apart by its pattern as well as its lightness and letter).
struct PrintedLevel {
    QColor fill;
    QColor letter;
    bool hatched = false;
};
PrintedLevel printedLevel(Level level);
// One cell of `level` filling `cell` (device units), its letter set in `letterFont` when given.
void paintLevelCell(QPainter &painter, const QRectF &cell, Level level, const QFont *letterFont);

// The days along a chart: `days` steps of the plot's width, day 1 at the left.
class DayAxis {
public:
    DayAxis(double left, double right, int days, QDate start);
    double step() const { return m_step; }
    double centre(int day) const { return m_left + m_step * (day - 0.5); }
    int days() const { return m_days; }
    // Under the plot from `top`: each day's weekday and day of the month, and the month's name
    // under the first day and under each first of a month. Gives the height used.
    double paintLabels(QPainter &painter, const ClinicDocument &doc, double top) const;
    // The height paintLabels takes, in device units.
    static double labelHeight(const ClinicDocument &doc);

private:
    double m_left;
    double m_step;
    int m_days;
    QDate m_start;
};

// The plot of a chart drawn into `rect` (device units): the same left and right edges for every
// chart of the column, `below` device units kept under it for the dates.
QRectF chartPlot(const QRectF &rect, double below);

// The scale of scores 0 to 10 at the plot's left, with light lines at every second point and
// `title` beside it.
void paintScoreScale(QPainter &painter, const ClinicDocument &doc, const QRectF &plot, const QString &title);

// One entry of a key: a swatch (`paintSwatch` fills it), and `name` after it; gives the x where
// the next entry starts.
double paintKeyEntry(QPainter &painter, const ClinicDocument &doc, QPointF topLeft, const QColor &colour,
                     const QString &name);
double paintLevelKeyEntry(QPainter &painter, const ClinicDocument &doc, QPointF topLeft, Level level,
                          const QString &name);

} // namespace vaylo
