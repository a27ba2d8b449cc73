/*
 * Draws the frame of a score chart and the entries of its key with the caller's painter, in device
 * units, taking fonts and colours from ClinicDocument. Neither function keeps state: both restore
 * the painter and hand their result back. The transform from paintScoreAxes places a chart's own
 * drawing inside the frame, and the x from paintKeyEntry goes into the next call as the left edge.
 */
#include "screens/reports/clinic/ClinicCharts.h"

#include "screens/reports/clinic/ClinicDocument.h"

#include <QFontMetricsF>

namespace vaylo {

namespace {

constexpr double u = ClinicDocument::kUnitsPerPoint;

} // namespace

QTransform paintScoreAxes(QPainter &painter, const ClinicDocument &doc, const QRectF &rect, const DesignSpan &span,
                          const std::vector<std::pair<double, QString>> &days, const QString &valueTitle,
                          const QString &dayTitle)
{
    const QFont small = doc.font(7.5);
    const QFontMetricsF metrics(small);
    // Room for the scale's title and numbers at the left, the day numbers and their title below.
    const QRectF plot(rect.left() + 34 * u, rect.top() + 6 * u, rect.width() - 40 * u, rect.height() - 36 * u);
    painter.save();
    painter.setFont(small);

    // Reading order: the scale's title, its numbers from 0 up, the day numbers, the days' title.
    painter.setPen(ClinicDocument::kMuted);
    // An inner save, so that only this title is turned. After the turn x runs up the page, and the
    // box from -height/2 to height/2 centres the title on the plot's middle.
    painter.save();
    painter.translate(rect.left() + 2 * u, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, 0, plot.height(), metrics.height()), Qt::AlignCenter, valueTitle);
    painter.restore();
    // Score v stands v tenths of the plot's height above its bottom, so 4 lies at 40 percent.
    for (int v = 0; v <= 10; v += 2) {
        const double y = plot.bottom() - plot.height() * v / 10.0;
        painter.setPen(QPen(v == 0 ? ClinicDocument::kText : ClinicDocument::kRule, (v == 0 ? 0.8 : 0.4) * u));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(ClinicDocument::kText);
        painter.drawText(QRectF(plot.left() - 22 * u, y - metrics.height() / 2, 18 * u, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
    }
    painter.setPen(QPen(ClinicDocument::kText, 0.8 * u));
    painter.drawLine(plot.topLeft(), plot.bottomLeft());

    // The scale acts on a point first and the shift after it. With a span from 100 to 1100 and a
    // plot 4000 units wide, sx is 4 and x 350 lands 1000 units right of plot.left. The span's
    // right must differ from its left and its base from its top, or these divide by zero.
    QTransform place;
    const double sx = plot.width() / (span.right - span.left);
    const double sy = plot.height() / (span.base - span.top);
    place.translate(plot.left() - span.left * sx, plot.top() - span.top * sy);
    place.scale(sx, sy);

    painter.setPen(ClinicDocument::kText);
    for (const auto &[x, text] : days) {
        const double at = place.map(QPointF(x, 0)).x();
        painter.drawText(QRectF(at - 15 * u, plot.bottom() + 3 * u, 30 * u, metrics.height()), Qt::AlignHCenter | Qt::AlignTop,
                         text);
    }
    painter.setPen(ClinicDocument::kMuted);
    painter.drawText(QRectF(plot.left(), plot.bottom() + 4 * u + metrics.height(), plot.width(), metrics.height() + 2 * u),
                     Qt::AlignHCenter | Qt::AlignTop, dayTitle);
    painter.restore();
    return place;
}

double paintKeyEntry(QPainter &painter, const ClinicDocument &doc, QPointF topLeft, const QColor &colour,
                     const QString &letter, const QColor &letterColour, const QString &name)
{
    const QFont f = doc.font(9);
    const QFontMetricsF metrics(f);
    const QRectF swatch(topLeft, QSizeF(14 * u, 14 * u));
    painter.save();
    painter.fillRect(swatch, colour);
    painter.setPen(QPen(ClinicDocument::kRule, 0.4 * u));
    painter.drawRect(swatch);
    painter.setFont(doc.font(8, true));
    if (!letter.isEmpty()) {
        painter.setPen(letterColour);
        painter.drawText(swatch, Qt::AlignCenter, letter);
    }
    painter.setFont(f);
    painter.setPen(ClinicDocument::kText);
    const double textLeft = swatch.right() + 4 * u;
    const double width = metrics.horizontalAdvance(name);
    painter.drawText(QRectF(textLeft, swatch.top(), width + 2 * u, swatch.height()), Qt::AlignLeft | Qt::AlignVCenter, name);
    painter.restore();
    // The next entry starts 32 points plus the name's width after this one: swatch 14, gap 4,
    // space 14. Nothing wraps here; the row's room is the caller's concern.
    return textLeft + width + 14 * u;
}

} // namespace vaylo
