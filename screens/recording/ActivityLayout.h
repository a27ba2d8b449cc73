#pragma once

#include <QPointF>
#include <QString>

#include <vector>

namespace vaylo {

// Where the 48 half-hour circles of the activity page lie, in design units. The layout carries the
// time of day: the morning block (segments 0 to 23) above the afternoon block (24 to 47), each with
// one column per hour from left to right, the hour's first half above its second.
namespace activityLayout {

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

int blockOf(int segment);
int columnOf(int segment);
int rowOf(int segment);
QPointF centreOf(int segment);
// The centre line of a block's upper row.
double blockTop(int block);

// The circle at a design point, or -1 (between circles, outside the blocks).
int circleAt(QPointF point);
// Every circle that a finger moving in a straight line from `from` to `to` passes over, in the
// order it meets them, each once per visit. `from` itself is not included.
std::vector<int> circlesAlong(QPointF from, QPointF to);

// "09:30 to 10:00": the half-hour of a segment.
QString halfHourText(int segment);

} // namespace activityLayout

} // namespace vaylo
