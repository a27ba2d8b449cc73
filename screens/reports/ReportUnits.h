#pragma once

// The table of the reports, in the order of their buttons. Adding a report is one file in
// screens/reports/units/ (its unit, with a `std::unique_ptr<ReportUnit> make<Name>()` beside it)
// and one line here.

#include "screens/reports/ReportUnit.h"

#include <memory>
#include <vector>

#define VAYLO_REPORT_UNITS(X) \
    X(GridReport)             \
    X(ActivityPieReport)      \
    X(SymptomPieReport)       \
    X(EnergyPieReport)        \
    X(ActivityBarReport)      \
    X(ActivityLineReport)     \
    X(SymptomLineReport)      \
    X(ExhaustionAfterActivityReport) \
    X(CommentsReport)

namespace vaylo {

#define VAYLO_DECLARE_REPORT_UNIT(Name) std::unique_ptr<ReportUnit> make##Name();
VAYLO_REPORT_UNITS(VAYLO_DECLARE_REPORT_UNIT)
#undef VAYLO_DECLARE_REPORT_UNIT

// The unit of every report, in the table's order.
const std::vector<std::unique_ptr<ReportUnit>> &reportUnits();
const ReportUnit *reportUnit(const QString &name);

} // namespace vaylo
