#include "screens/recording/ActivityLayout.h"

#include "analysis/ActivityLevel.h"

#include <QCoreApplication>

#include <cmath>

namespace vaylo::activityLayout {

int blockOf(int segment)
{
    return segment / 24;
}

int columnOf(int segment)
{
    return (segment % 24) / 2;
}

int rowOf(int segment)
{
    return segment % 2;
}

double blockTop(int block)
{
    return kFirstRowY + block * kBlockPitch;
}

QPointF centreOf(int segment)
{
    return {kFirstColumnX + columnOf(segment) * kColumnPitch, blockTop(blockOf(segment)) + rowOf(segment) * kRowPitch};
}

int circleAt(QPointF p)
{
    // The nearest column and row, then the distance to that one circle.
    const int column = int(std::lround((p.x() - kFirstColumnX) / kColumnPitch));
    if (column < 0 || column >= kColumns)
        return -1;
    for (int block = 0; block < kBlocks; ++block) {
        const int row = int(std::lround((p.y() - blockTop(block)) / kRowPitch));
        if (row < 0 || row > 1)
            continue;
        const int segment = block * 24 + column * 2 + row;
        const QPointF d = p - centreOf(segment);
        if (std::hypot(d.x(), d.y()) <= kHitRadius)
            return segment;
    }
    return -1;
}

std::vector<int> circlesAlong(QPointF from, QPointF to)
{
    // Small steps along the line, so that a fast stroke does not jump over a circle.
    constexpr double kStep = 6;
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    const int steps = std::max(1, int(std::ceil(length / kStep)));
    std::vector<int> hits;
    int last = circleAt(from);
    for (int i = 1; i <= steps; ++i) {
        const int c = circleAt(from + d * (double(i) / steps));
        if (c >= 0 && c != last)
            hits.push_back(c);
        last = c;
    }
    return hits;
}

QString halfHourText(int segment)
{
    const auto clock = [](int minutes) {
        return QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
    };
    return QCoreApplication::translate("ActivityLayout", "%1 to %2", "a half-hour: 09:30 to 10:00")
        .arg(clock(segment * 30), clock((segment + 1) * 30));
}

} // namespace vaylo::activityLayout
