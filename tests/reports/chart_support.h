#pragma once

#include "tests/support/TestSupport.h"

// Small helpers of the chart tests: days built from level counts, and the shapes read back
// from recorded drawing commands.

#include "platform/DrawingSurface.h"
#include "screens/reports/charts/ChartData.h"
#include "storage/Encodings.h"

#include <gtest/gtest.h>

#include <QDebug>

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace vaylo::charts::test {

// A day whose segments hold the given levels in order, e.g. {{Level::Sleep, 16}, {Level::Low, 32}};
// segments left over are "none".
inline DaySegments dayOf(std::initializer_list<std::pair<Level, int>> runs)
{
    DaySegments d = emptyDay();
    int at = 0;
    for (const auto &[level, count] : runs)
        for (int i = 0; i < count && at < kSegmentsPerDay; ++i)
            d[std::size_t(at++)] = level;
    return d;
}

// A day record as the reports read it: parsed from its stored texts.
inline DayData record(int day, const DaySegments &segments, std::optional<QString> symptoms = std::nullopt,
                      std::optional<QString> energy = std::nullopt, int symptomCount = 3)
{
    return parseDay(day, encodings::formatSegments(segments), symptoms, energy, symptomCount);
}

struct Shape {
    QColor fill;             // invalid for an open line
    QColor line;             // the line style in effect
    double lineWidth = 0;
    std::vector<QPointF> points;   // the moveTo point first
};

// Filled shapes, beginFill to endFill, with their points.
inline std::vector<Shape> fills(const std::vector<DrawCommand> &commands)
{
    using Op = DrawCommand::Op;
    std::vector<Shape> out;
    QColor line;
    double width = 0;
    bool filling = false;
    for (const DrawCommand &c : commands) {
        if (c.op == Op::LineStyle) {
            line = c.colour;
            width = c.width;
        } else if (c.op == Op::BeginFill) {
            out.push_back({c.colour, line, width, {}});
            filling = true;
        } else if (c.op == Op::EndFill) {
            filling = false;
        } else if (filling && (c.op == Op::MoveTo || c.op == Op::LineTo)) {
            out.back().points.push_back(c.point);
        }
    }
    return out;
}

// Open polylines: each moveTo outside a fill starts one.
inline std::vector<Shape> polylines(const std::vector<DrawCommand> &commands)
{
    using Op = DrawCommand::Op;
    std::vector<Shape> out;
    QColor line;
    double width = 0;
    bool filling = false;
    for (const DrawCommand &c : commands) {
        if (c.op == Op::LineStyle) {
            line = c.colour;
            width = c.width;
        } else if (c.op == Op::BeginFill) {
            filling = true;
        } else if (c.op == Op::EndFill) {
            filling = false;
        } else if (!filling && c.op == Op::MoveTo) {
            out.push_back({QColor(), line, width, {c.point}});
        } else if (!filling && c.op == Op::LineTo && !out.empty()) {
            out.back().points.push_back(c.point);
        }
    }
    return out;
}

inline std::vector<DrawCommand> only(const std::vector<DrawCommand> &commands, DrawCommand::Op op)
{
    std::vector<DrawCommand> out;
    for (const DrawCommand &c : commands)
        if (c.op == op)
            out.push_back(c);
    return out;
}

inline QPointF rim(double radius, double degrees)
{
    const double r = degrees / 180.0 * std::numbers::pi;
    return {radius * std::cos(r), radius * std::sin(r)};
}

inline bool near(QPointF a, QPointF b, double tolerance = 1e-6)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

} // namespace vaylo::charts::test

// Readable failure messages for the Qt value types the tests compare.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QPointF &p, std::ostream *os) { *os << "(" << p.x() << ", " << p.y() << ")"; }
inline void PrintTo(const QRectF &r, std::ostream *os)
{
    *os << "(" << r.x() << ", " << r.y() << " " << r.width() << " x " << r.height() << ")";
}
inline void PrintTo(const QColor &c, std::ostream *os) { *os << c.name().toStdString(); }
QT_END_NAMESPACE
