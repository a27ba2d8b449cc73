#pragma once

// The calculated baseline in plain words, from the figures of the calculation itself.

#include "analysis/Baseline.h"

#include <QString>

namespace vaylo {

// Which days went in, the awake-activity average and how the last two days moved it, how
// exhaustion moved and the factor it gave, and how that came to the percent on the badge; with
// fewer days than the calculation needs, how many more it needs. Paragraphs are separated by a
// blank line.
QString baselineExplanation(const BaselineFigures &figures);

// A figure as the words show it: at most two decimals, no trailing zeros ("4", "5.2", "4.63").
QString baselineFigureText(double value);

} // namespace vaylo
