#include "screens/recording/ActivityLayout.h"

#include "analysis/ActivityLevel.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <optional>

namespace vaylo::activityLayout {

int Arrangement::blockOf(int segment) const
{
    return segment / (2 * hoursPerBlock);
}

int Arrangement::columnOf(int segment) const
{
    return (segment % (2 * hoursPerBlock)) / 2;
}

int Arrangement::rowOf(int segment) const
{
    return segment % 2;
}

double Arrangement::blockTop(int block) const
{
    return firstRowY + block * blockPitch;
}

QPointF Arrangement::centreOf(int segment) const
{
    return {firstColumnX + columnOf(segment) * columnPitch, blockTop(blockOf(segment)) + rowOf(segment) * rowPitch};
}

double Arrangement::bottom() const
{
    return blockTop(blocks() - 1) + rowPitch + circleDiameter / 2;
}

double Arrangement::right() const
{
    return firstColumnX + (hoursPerBlock - 1) * columnPitch + circleDiameter / 2;
}

int Arrangement::circleAt(QPointF p) const
{
    // The nearest column and row, then the distance to that one circle.
    const int column = int(std::lround((p.x() - firstColumnX) / columnPitch));
    if (column < 0 || column >= hoursPerBlock)
        return -1;
    for (int block = 0; block < blocks(); ++block) {
        const int row = int(std::lround((p.y() - blockTop(block)) / rowPitch));
        if (row < 0 || row > 1)
            continue;
        const int segment = block * 2 * hoursPerBlock + column * 2 + row;
        const QPointF d = p - centreOf(segment);
        if (std::hypot(d.x(), d.y()) <= hitRadius)
            return segment;
    }
    return -1;
}

std::vector<int> Arrangement::circlesAlong(QPointF from, QPointF to) const
{
    // Each circle's disc against the segment from `from` to `to`: where the line first comes within
    // hitRadius of the centre, as a fraction of the way. A circle the stroke starts in is the one
    // it is leaving.
    const QPointF d = to - from;
    const double a = d.x() * d.x() + d.y() * d.y();
    const int start = circleAt(from);
    std::vector<std::pair<double, int>> met;
    for (int segment = 0; segment < 48; ++segment) {
        if (segment == start)
            continue;
        const QPointF f = from - centreOf(segment);
        const double c = f.x() * f.x() + f.y() * f.y() - hitRadius * hitRadius;
        if (a == 0)
            continue;   // not moved: the start was tested by circleAt
        const double b = 2 * (f.x() * d.x() + f.y() * d.y());
        const double disc = b * b - 4 * a * c;
        if (disc < 0)
            continue;
        const double root = std::sqrt(disc);
        const double enter = (-b - root) / (2 * a);
        const double leave = (-b + root) / (2 * a);
        if (leave < 0 || enter > 1)
            continue;
        met.emplace_back(std::max(0.0, enter), segment);
    }
    std::sort(met.begin(), met.end());
    std::vector<int> hits;
    hits.reserve(met.size());
    for (const auto &m : met)
        hits.push_back(m.second);
    return hits;
}

Arrangement designArrangement()
{
    return Arrangement{};
}

namespace {

// The arrangement of `hours` to a block across `width`, its circles at most `largest` across.
Arrangement withHours(int hours, double width, double largest)
{
    Arrangement a;
    a.hoursPerBlock = hours;
    // Whole pixels throughout, so that every circle's box is the one drawn and told.
    const double pitch = std::max(kMinDiameter + kMinGap, (width + kMinGap) / hours);
    a.circleDiameter = std::floor(std::clamp(pitch - kMinGap, kMinDiameter, largest));
    // What the circles leave of the width goes between them, not beside the block.
    a.columnPitch = std::max(a.circleDiameter + kMinGap, std::floor((width - a.circleDiameter) / (hours - 1)));
    a.firstColumnX = a.circleDiameter / 2;
    a.rowPitch = a.circleDiameter + kMinGap;
    a.firstRowY = kHourBand + a.circleDiameter / 2;
    a.blockPitch = a.rowPitch + a.circleDiameter + kBlockGap + kHourBand;
    // Neighbours' zones never touch: each reaches a little past its rim, less than half the gap.
    a.hitRadius = a.circleDiameter / 2 + kMinGap / 2 - 1;
    return a;
}

bool fitsWidth(int hours, double width)
{
    return hours * kMinDiameter + (hours - 1) * kMinGap <= width;
}

} // namespace

Arrangement narrowArrangement(double width, double height)
{
    constexpr int kHours[] = {12, 8, 6, 4};
    // A tall page: the largest circles whose blocks all fit its height, the more hours to a block
    // the better between equals.
    if (height > 0) {
        std::optional<Arrangement> best;
        for (int hours : kHours) {
            if (hours != 4 && !fitsWidth(hours, width))
                continue;
            const Arrangement a = withHours(hours, width, kLargestDiameter);
            if (a.bottom() <= height && (!best || a.circleDiameter > best->circleDiameter))
                best = a;
        }
        if (best)
            return *best;
    }
    // Otherwise the most hours to a block that fit the width at the smallest size: the fewest rows.
    for (int hours : kHours) {
        if (hours == 4 || fitsWidth(hours, width))
            return withHours(hours, width, kMaxDiameter);
    }
    return withHours(4, width, kMaxDiameter);
}

int blockOf(int segment) { return designArrangement().blockOf(segment); }
int columnOf(int segment) { return designArrangement().columnOf(segment); }
int rowOf(int segment) { return designArrangement().rowOf(segment); }
QPointF centreOf(int segment) { return designArrangement().centreOf(segment); }
double blockTop(int block) { return designArrangement().blockTop(block); }
int circleAt(QPointF point) { return designArrangement().circleAt(point); }
std::vector<int> circlesAlong(QPointF from, QPointF to) { return designArrangement().circlesAlong(from, to); }

QString halfHourText(int segment)
{
    const auto clock = [](int minutes) {
        return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
    };
    return QCoreApplication::translate("ActivityLayout", "%1 to %2", "a half-hour: 09:30 to 10:00")
        .arg(clock(segment * 30), clock((segment + 1) * 30));
}

} // namespace vaylo::activityLayout
