#pragma once

#include <QPointF>
#include <QString>

#include <vector>

namespace vaylo {

// Where the 48 half-hour circles of the activity page lie. The layout carries the time of day:
// blocks of hours one below the other (the day from top to bottom), each with one column per hour
// from left to right, the hour's first half above its second.
namespace activityLayout {

// The design of the wide screens, in design units: a morning block (segments 0 to 23) above an
// afternoon block (24 to 47) of twelve hours each.
inline constexpr int kBlocks = 2;
inline constexpr int kColumns = 12;
inline constexpr double kColumnPitch = 150;
inline constexpr double kFirstColumnX = 199;    // centre of the first column; the row is centred on the screen
inline constexpr double kRowPitch = 132;        // upper to lower circle of one hour
inline constexpr double kFirstRowY = 390;       // centre of the morning block's upper circles
inline constexpr double kBlockPitch = 362;      // morning to afternoon block
inline constexpr double kCircleDiameter = 116;
// A press this close to a circle's centre is on the circle; neighbours' zones never touch.
inline constexpr double kHitRadius = 62;

// The narrow layouts, in logical pixels: the day reflowed into as many hours per block as the
// width holds (twelve, eight, six or four), every circle a touch target of at least kMinDiameter
// with at least kMinGap between circles, the hour labels of each block in a band above it.
inline constexpr double kMinDiameter = 48;
inline constexpr double kMaxDiameter = 64;
inline constexpr double kLargestDiameter = 88;   // on a page tall enough for the whole day
inline constexpr double kMinGap = 8;
inline constexpr double kHourBand = 24;      // the hour labels over a block
inline constexpr double kBlockGap = 12;      // below a block's lower circles, before the next band

// One arrangement of the 48 circles: a block of hours per band, its columns from the left.
struct Arrangement {
    int hoursPerBlock = kColumns;
    double firstColumnX = kFirstColumnX;
    double columnPitch = kColumnPitch;
    double firstRowY = kFirstRowY;
    double rowPitch = kRowPitch;
    double blockPitch = kBlockPitch;
    double circleDiameter = kCircleDiameter;
    double hitRadius = kHitRadius;

    int blocks() const { return 24 / hoursPerBlock; }
    int blockOf(int segment) const;
    int columnOf(int segment) const;
    int rowOf(int segment) const;
    QPointF centreOf(int segment) const;
    // The centre line of a block's upper row.
    double blockTop(int block) const;
    // The first hour of a block: 0, 6, 12 and 18 for four blocks of six hours.
    int firstHourOf(int block) const { return block * hoursPerBlock; }
    // The bottom edge of the last block's lower circles.
    double bottom() const;
    // The right edge of the last column's circles.
    double right() const;

    // The circle at a point, or -1 (between circles, outside the blocks).
    int circleAt(QPointF point) const;
    // Every circle that a finger moving in a straight line from `from` to `to` passes over, in the
    // order it meets them, each once per visit. `from` itself is not included. The line is tested
    // against each circle as a whole, so a fast stroke skips none however far apart its points are.
    std::vector<int> circlesAlong(QPointF from, QPointF to) const;

    bool operator==(const Arrangement &) const = default;
};

// The wide screens' arrangement (the design, in design units).
Arrangement designArrangement();
// The arrangement for a narrow page `width` logical pixels wide, whose circles have `height` to
// stand in (0: as much as they need). Circles are at least kMinDiameter with gaps of at least
// kMinGap, in whole pixels. When some arrangement fits the height, the one with the largest
// circles (up to kLargestDiameter) does; otherwise the most hours per block that fit the width,
// the circles growing to kMaxDiameter as it allows. The first column's circles start at x = 0,
// the first hour band at y = 0.
Arrangement narrowArrangement(double width, double height = 0);

// The design arrangement's geometry, as the wide page uses it.
int blockOf(int segment);
int columnOf(int segment);
int rowOf(int segment);
QPointF centreOf(int segment);
double blockTop(int block);
int circleAt(QPointF point);
std::vector<int> circlesAlong(QPointF from, QPointF to);

// "09:30 to 10:00": the half-hour of a segment.
QString halfHourText(int segment);

} // namespace activityLayout

} // namespace vaylo
