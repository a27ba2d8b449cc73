/*
 * Paints the parts that the printed charts share: colours, level cells, the axis of days, the
 * score scale and key entries. Sizes are written in points and multiplied by u, since the painter
 * works in device units. chartPlot comes first: paintScoreScale measures from its rectangle, which
 * also has the left and right edges a DayAxis needs, and labelHeight tells how much to keep free
 * below it. The painting functions save and restore the painter, so the pen and font they set do
 * not reach the caller.
 */
#include "screens/reports/clinic/ClinicCharts.h"

#include "app/DateTexts.h"
#include "screens/reports/clinic/ClinicDocument.h"

#include <QFontMetricsF>
#include <QPainterPath>

namespace vaylo {

namespace {

constexpr double u = ClinicDocument::kUnitsPerPoint;

// Room at the plot's left for the scale's title and numbers, and at its right for nothing but a
// hair, in points: the same for every chart.
constexpr double kPlotLeft = 34;
constexpr double kPlotRight = 4;

// Sleep's hatching: lines this far apart, this thick (points).
constexpr double kHatchStep = 2.6;
constexpr double kHatchWidth = 0.45;

} // namespace

QColor chartInk()
{
    return QColor(0x1A, 0x1A, 0x1A);
}

QColor chartGridLine()
{
    return QColor(0xC8, 0xC8, 0xC8);
}

// This and the exhaustion colour repeat the fills of Level::Rest and Level::High in printedLevel
// as separate numbers, so a change in one place has to be made in the other if they are to stay
// alike.
QColor activityBarColour()
{
    return QColor(0x7E, 0xC3, 0xD6);
}

QColor exhaustionBarColour()
{
    return QColor(0x8E, 0x26, 0x30);
}

PrintedLevel printedLevel(Level level)
{
    // Each level keeps the hue it has on screen; its lightness falls as activity rises, so that in
    // grey the levels stand apart as a ramp: not recorded white, sleep pale and hatched, high darkest.
    const QColor dark(0x1A, 0x1A, 0x1A);
    const QColor light(0xFF, 0xFF, 0xFF);
    switch (level) {
    case Level::None: return {QColor(0xFF, 0xFF, 0xFF), dark, false};
    case Level::Sleep: return {QColor(0xDC, 0xE4, 0xF4), dark, true};
    case Level::Rest: return {QColor(0x7E, 0xC3, 0xD6), dark, false};
    case Level::Low: return {QColor(0x7F, 0xA2, 0x4A), dark, false};
    case Level::Medium: return {QColor(0x9A, 0x6A, 0x10), light, false};
    case Level::High: return {QColor(0x8E, 0x26, 0x30), light, false};
    }
    // Reached only for a value outside the enumerators, which then prints like None.
    return {QColor(0xFF, 0xFF, 0xFF), dark, false};
}

void paintLevelCell(QPainter &painter, const QRectF &cell, Level level, const QFont *letterFont)
{
    const PrintedLevel look = printedLevel(level);
    painter.save();
    painter.fillRect(cell, look.fill);
    if (look.hatched) {
        painter.setClipRect(cell, Qt::IntersectClip);
        painter.setPen(QPen(QColor(0x7F, 0x9C, 0xC4), kHatchWidth * u));
        const double step = kHatchStep * u;
        // Each line rises by the cell's height over an equal run, so at 45 degrees. The first has
        // to start a full height left of the cell for the hatching to reach the top left corner;
        // the clip cuts off what lies outside.
        for (double x = cell.left() - cell.height(); x < cell.right(); x += step)
            painter.drawLine(QPointF(x, cell.bottom()), QPointF(x + cell.height(), cell.top()));
        // The border's pen is centred on the cell's edge, so with this clip still on, the outer
        // half of the border would be lost.
        painter.setClipping(false);
    }
    painter.setPen(QPen(chartGridLine(), 0.3 * u));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cell);
    if (letterFont && level != Level::None) {
        // Indexed by the number of the level, so the letters have to stay in the order of the
        // Level values, None first.
        static const char letters[] = {' ', 'S', 'R', 'L', 'M', 'H'};
        painter.setFont(*letterFont);
        painter.setPen(look.letter);
        painter.drawText(cell, Qt::AlignCenter, QString(QLatin1Char(letters[int(level)])));
    }
    painter.restore();
}

// Without days the step is the whole width, which avoids a division by zero; paintLabels then has
// no day to draw.
DayAxis::DayAxis(double left, double right, int days, QDate start)
    : m_left(left), m_step(days > 0 ? (right - left) / days : right - left), m_days(days), m_start(start)
{
}

// Three lines: weekday, day of the month, month. Of the 3 points added, 2 are the gap above the
// first line and 1 is left below the last.
double DayAxis::labelHeight(const ClinicDocument &doc)
{
    return QFontMetricsF(doc.font(6.5)).lineSpacing() * 3 + 3 * u;
}

double DayAxis::paintLabels(QPainter &painter, const ClinicDocument &doc, double top) const
{
    const QFont f = doc.font(6.5);
    const QFont bold = doc.font(6.5, true);
    const double line = QFontMetricsF(f).lineSpacing();
    painter.save();
    // Every label while there is room for a weekday's three letters, else every second one.
    const double widest = QFontMetricsF(f).horizontalAdvance(QStringLiteral("Wed")) + 1.5 * u;
    // Below half the needed width only every seventh day is labelled, so the same weekday each
    // time. If a label needs 14 points, steps of 15, 8 and 5 points give strides of 1, 2 and 7.
    const int stride = m_step >= widest ? 1 : m_step * 2 >= widest ? 2 : 7;
    for (int day = 1; day <= m_days; ++day) {
        const double x = centre(day);
        const QRectF cell(x - m_step * stride / 2.0 - 2 * u, top + 2 * u, m_step * stride + 4 * u, line);
        const QDate date = m_start.isValid() ? m_start.addDays(day - 1) : QDate();
        const bool labelled = (day - 1) % stride == 0;
        painter.setPen(QPen(ClinicDocument::kMuted, 0.4 * u));
        painter.drawLine(QPointF(x, top), QPointF(x, top + (labelled ? 2 : 1) * u));
        if (!labelled)
            continue;
        painter.setPen(chartInk());
        if (!date.isValid()) {
            painter.setFont(f);
            painter.drawText(cell, Qt::AlignHCenter | Qt::AlignTop, QString::number(day));
            continue;
        }
        painter.setFont(f);
        painter.drawText(cell, Qt::AlignHCenter | Qt::AlignTop, QLocale().dayName(date.dayOfWeek(), QLocale::ShortFormat));
        painter.drawText(cell.translated(0, line), Qt::AlignHCenter | Qt::AlignTop, QString::number(date.day()));
        // With a stride above 1 the first of a month may have no label, so the month is named at
        // the first labelled day from then on. With stride 7 from 30 January the next label is 6
        // February, and 6 <= 7 names February there.
        if (day == 1 || date.day() <= stride) {
            painter.setFont(bold);
            painter.drawText(QRectF(x - m_step / 2, top + 2 * u + 2 * line, 60 * u, line), Qt::AlignLeft | Qt::AlignTop,
                             QLocale().monthName(date.month(), QLocale::ShortFormat));
        }
    }
    painter.restore();
    return labelHeight(doc);
}

QRectF chartPlot(const QRectF &rect, double below)
{
    // The 6 points on top leave room for the scale's highest number, which is centred on the
    // plot's upper edge. A rect 500 points wide gives a plot of 500 - 38 = 462.
    return QRectF(rect.left() + kPlotLeft * u, rect.top() + 6 * u, rect.width() - (kPlotLeft + kPlotRight) * u,
                  rect.height() - 6 * u - below);
}

void paintScoreScale(QPainter &painter, const ClinicDocument &doc, const QRectF &plot, const QString &title)
{
    const QFont small = doc.font(7);
    const QFontMetricsF metrics(small);
    painter.save();
    painter.setFont(small);
    painter.setPen(ClinicDocument::kMuted);
    painter.save();
    // After the turn x runs up the page and y to the right, so the title's box is as long as the
    // plot is high. It starts 1 point inside the left edge of the rect that chartPlot was given.
    painter.translate(plot.left() - kPlotLeft * u + 1 * u, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, 0, plot.height(), metrics.height()), Qt::AlignCenter, title);
    painter.restore();
    const bool tall = plot.height() > 60 * u;
    // Plots more than 60 points high are marked at 0, 2, 4 up to 10, lower ones at 0, 5 and 10,
    // which keeps the numbers apart.
    for (int v = 0; v <= 10; v += tall ? 2 : 5) {
        // Score 0 lies on the plot's bottom edge and 10 on its top edge; data drawn against this
        // scale has to be placed the same way.
        const double y = plot.bottom() - plot.height() * v / 10.0;
        painter.setPen(QPen(v == 0 ? chartInk() : chartGridLine(), (v == 0 ? 0.7 : 0.4) * u));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(chartInk());
        painter.drawText(QRectF(plot.left() - 20 * u, y - metrics.height() / 2, 17 * u, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
    }
    painter.setPen(QPen(chartInk(), 0.7 * u));
    painter.drawLine(plot.topLeft(), plot.bottomLeft());
    painter.restore();
}

namespace {

// Gives the x for the next entry: a 12-point swatch at 0 and a name 40 points wide give 12 + 4 +
// 40 + 12 = 68. Nothing wraps here, so keeping a row of entries within the column is up to the
// caller.
double keyName(QPainter &painter, const ClinicDocument &doc, const QRectF &swatch, const QString &name)
{
    const QFont f = doc.font(8.5);
    const double textLeft = swatch.right() + 4 * u;
    const double width = QFontMetricsF(f).horizontalAdvance(name);
    painter.save();
    painter.setFont(f);
    painter.setPen(ClinicDocument::kText);
    painter.drawText(QRectF(textLeft, swatch.top() - 2 * u, width + 2 * u, swatch.height() + 4 * u),
                     Qt::AlignLeft | Qt::AlignVCenter, name);
    painter.restore();
    return textLeft + width + 12 * u;
}

} // namespace

double paintKeyEntry(QPainter &painter, const ClinicDocument &doc, QPointF topLeft, const QColor &colour,
                     const QString &name)
{
    const QRectF swatch(topLeft, QSizeF(12 * u, 12 * u));
    painter.save();
    painter.fillRect(swatch, colour);
    painter.setPen(QPen(ClinicDocument::kRule, 0.4 * u));
    painter.drawRect(swatch);
    painter.restore();
    return keyName(painter, doc, swatch, name);
}

double paintLevelKeyEntry(QPainter &painter, const ClinicDocument &doc, QPointF topLeft, Level level,
                          const QString &name)
{
    const QRectF swatch(topLeft, QSizeF(14 * u, 14 * u));
    const QFont letter = doc.font(7.5, true);
    // Painted by the same routine as a cell of the grid, so that the key shows the same fill,
    // hatching and letter; None gets no letter.
    paintLevelCell(painter, swatch, level, &letter);
    painter.save();
    painter.setPen(QPen(ClinicDocument::kMuted, 0.4 * u));
    painter.drawRect(swatch);
    painter.restore();
    return keyName(painter, doc, swatch, name);
}

} // namespace vaylo
