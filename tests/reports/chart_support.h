#pragma once

#include "tests/support/TestSupport.h"

// Small helpers of the chart tests: days built from level counts, and the shapes read back
// from recorded drawing commands.

#include "platform/DrawingSurface.h"
#include "screens/reports/charts/ChartData.h"
#include "storage/Encodings.h"

#include <gtest/gtest.h>

#include <QDebug>
#include <QFont>
#include <QFontMetricsF>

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
inline std::vector<Shape> fills(const DrawCommands &commands)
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
inline std::vector<Shape> polylines(const DrawCommands &commands)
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

inline std::vector<DrawCommand> only(const DrawCommands &commands, DrawCommand::Op op)
{
    std::vector<DrawCommand> out;
    for (const DrawCommand &c : commands)
        if (c.op == op)
            out.push_back(c);
    return out;
}

// Where each text of a drawing stands as it is set: its place, and the width and height its
// letters take at its size (wrapped within its box when it wraps), in the drawing's units.
struct SetText {
    QString text;
    double size = 0;
    QRectF box;
};

inline std::vector<SetText> setTexts(const DrawCommands &commands)
{
    std::vector<SetText> out;
    for (const DrawCommand &c : commands) {
        if (c.op != DrawCommand::Op::Text)
            continue;
        QFont font(c.style.family);
        font.setPixelSize(int(c.style.size));
        const QFontMetricsF metrics(font);
        const QRectF letters = c.style.wordWrap
            ? metrics.boundingRect(QRectF(QPointF(), QSizeF(c.style.box.width(), 1e6)), Qt::TextWordWrap, c.text)
            : QRectF(0, 0, metrics.horizontalAdvance(c.text), metrics.height());
        out.push_back({c.text, c.style.size, QRectF(c.point, letters.size())});
    }
    return out;
}

// Every text at least `smallest` units high and clear of every other text (gtest expectations);
// how many texts there were.
inline int expectTextReadable(const DrawCommands &commands, double smallest)
{
    const std::vector<SetText> texts = setTexts(commands);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_GE(texts[i].size, smallest) << texts[i].text.toStdString();
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(texts[i].box.intersects(texts[j].box))
                << texts[i].text.toStdString() << " meets " << texts[j].text.toStdString();
    }
    return int(texts.size());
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
