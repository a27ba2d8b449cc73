#include "screens/reports/ReportUnits.h"
#include "app/DateTexts.h"

#include "app/AppState.h"
#include "app/VayloDiary.h"
#include "assets/Palette.h"
#include "screens/reports/PieLabels.h"
#include "screens/reports/charts/LineChart.h"
#include "screens/reports/charts/SymptomLineChart.h"
#include "storage/DiaryDatabase.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace vaylo {

// --- the table

const std::vector<std::unique_ptr<ReportUnit>> &reportUnits()
{
    // Built once, on the first call, and never changed afterwards, so the pointers reportUnit
    // hands out stay good for the rest of the run and no caller may delete them.
    static const std::vector<std::unique_ptr<ReportUnit>> units = [] {
        std::vector<std::unique_ptr<ReportUnit>> u;
// Each name in the list becomes one call: GridReport turns into u.push_back(makeGridReport()). The
// order of the list is therefore the order of the vector.
#define VAYLO_MAKE_REPORT_UNIT(Name) u.push_back(make##Name());
        VAYLO_REPORT_UNITS(VAYLO_MAKE_REPORT_UNIT)
#undef VAYLO_MAKE_REPORT_UNIT
        return u;
    }();
    return units;
}

// Compares names in table order, so of two units with the same name only the first could be
// reached. The result is null for a name no unit has, such as the "archive" an archived diary
// starts from; callers have to check.
const ReportUnit *reportUnit(const QString &name)
{
    for (const auto &u : reportUnits()) {
        if (u->name() == name)
            return u.get();
    }
    return nullptr;
}

// --- the eight reports by their old names

QString reportName(Report report)
{
    // These strings must equal what the units return from name(), as every lookup by Report goes
    // through them. With a mismatch the button and title functions below would quietly give empty
    // strings. There is no default case, so a compiler can warn when an enumerator is left out.
    switch (report) {
    case Report::Grid: return QStringLiteral("grid");
    case Report::ActivityPie: return QStringLiteral("activityPie");
    case Report::SymptomPie: return QStringLiteral("symptomPie");
    case Report::ActivityBar: return QStringLiteral("activityBar");
    case Report::SymptomLine: return QStringLiteral("symptomLine");
    case Report::EnergyPie: return QStringLiteral("energyPie");
    case Report::ActivityLine: return QStringLiteral("activityLine");
    case Report::Comments: return QStringLiteral("comments");
    }
    return {};
}

// Tries reportName on each entry of allReports, so a new enumerator is found only once it is in
// that array too. A unit without an enumerator gives nullopt.
std::optional<Report> reportFromName(const QString &name)
{
    for (Report r : allReports) {
        if (reportName(r) == name)
            return r;
    }
    return std::nullopt;
}

QString reportButtonElement(Report report)
{
    const ReportUnit *u = reportUnit(reportName(report));
    return u ? u->buttonElement() : QString();
}

QString reportButtonLabel(Report report)
{
    const ReportUnit *u = reportUnit(reportName(report));
    return u ? u->buttonLabel() : QString();
}

QString ReportTitles::title(Report report) const
{
    const ReportUnit *u = reportUnit(reportName(report));
    return u ? u->title(*this) : QString();
}

QString ReportTitles::explanation(Report report) const
{
    const ReportUnit *u = reportUnit(reportName(report));
    return u ? u->explanation(*this) : QString();
}

// --- what the units read

DiaryDatabase &ReportSource::db() const
{
    return app.db();
}

// With lastDay 12 this gives 28, so records after today's day but within the longest diary still
// count; with lastDay 35 it gives 35.
int ReportSource::lastChartDay() const
{
    return std::max(diary.lastDay, kLongestDiaryDays);
}

std::vector<charts::DayData> ReportSource::segmentDays() const
{
    std::vector<charts::DayData> days;
    const int last = lastChartDay();
    for (const DaySegmentsRow &row : db().recordedSegments(diary.diaryNumber)) {
        if (row.dateRecorded <= last)
            days.push_back(charts::parseDay(row.dateRecorded, row.segments, std::nullopt, std::nullopt, 0));
    }
    return days;
}

std::vector<charts::DayData> ReportSource::chartDays() const
{
    // One score is expected for each symptom name, so the number of names goes to parseDay along
    // with the row's scores.
    const int n = int(diary.symptoms.size());
    const int last = lastChartDay();
    std::vector<charts::DayData> days;
    for (const DaySegmentsSymptomsRow &row : db().segmentsAndSymptomsByDay(diary.diaryNumber)) {
        if (row.dateRecorded <= last)
            days.push_back(charts::parseDay(row.dateRecorded, row.segments, row.symptoms, std::nullopt, n));
    }
    return days;
}

// --- shared pieces

namespace {

const char *const kNothingToShow = QT_TRANSLATE_NOOP("Reports", "There is nothing to show in this chart yet.");

// The pies draw their wedges on the surface; their labels are items of the labels container,
// where they can be read on any wedge colour.
class WedgesOnly final : public DrawingSurface {
public:
    // Holds only a reference: the target must outlive this wrapper, as the recording does in
    // shownPie.
    explicit WedgesOnly(DrawingSurface &target) : m_target(target) {}
    void setOrigin(QPointF origin) override { m_target.setOrigin(origin); }
    void clear() override { m_target.clear(); }
    void lineStyle(double width, const QColor &colour) override { m_target.lineStyle(width, colour); }
    void beginFill(const QColor &colour) override { m_target.beginFill(colour); }
    void moveTo(QPointF p) override { m_target.moveTo(p); }
    void lineTo(QPointF p) override { m_target.lineTo(p); }
    void endFill() override { m_target.endFill(); }
    void rectangle(const QRectF &rect, const QColor &fill) override { m_target.rectangle(rect, fill); }
    void text(QPointF, const QString &, const TextStyle &) override {}

private:
    DrawingSurface &m_target;
};

} // namespace

namespace {

// The pie of the reports screen: left in the report area, its names and shares in a list to its
// right, each beside a square of its wedge's colour. No name stands on the pie, so none straddles
// two wedges nor reaches past the rim, however small its wedge or long its name.
constexpr QPointF kPieCentre(560, 810);
constexpr double kPieRadius = 420;
constexpr double kLegendLeft = 1060;     // a name's left edge; its square stands before it
constexpr double kLegendGap = 14;        // between two names
constexpr double kLegendRight = kReportAreaWidth - 20;   // clear of the list's scroll mark

} // namespace

QRectF pieArea()
{
    const double reach = kPieRadius + charts::kPieOutlineWidth + 4;
    return QRectF(kPieCentre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach));
}

ShownReport shownPie(const QString &surface, const std::vector<charts::PieItem> &items)
{
    ShownReport shown;
    RecordingSurface recording;
    WedgesOnly wedges(recording);
    charts::PieChart pie = charts::drawChart(wedges, kPieCentre, kPieRadius, items);
    shown.surface = surface;
    shown.area = pieArea();
    shown.drawing = recording.drawing();
    // The pie is centred at its place on the screen; its surface covers the pie alone.
    shown.drawing.origin -= shown.area.topLeft();
    shown.elements << QStringLiteral("labelsHolder");
    if (pie.nothingToShow) {
        shown.elements << QStringLiteral("nothingToShow");
        shown.text = QStringList{QCoreApplication::translate("Reports", kNothingToShow)};
    } else {
        // The list, in wedge order, centred on the pie's height and never above the report area's
        // top. However many or long the names, they stand in the list only: a list too long for
        // the area's height begins at its top and scrolls, and no name stands on the pie.
        std::vector<QSizeF> sizes;
        double total = 0;
        for (const charts::PieWedge &w : pie.wedges) {
            sizes.push_back(PieLabels::labelSize(charts::wedgeLabel(w)));
            total += sizes.back().height();
        }
        total += kLegendGap * double(std::max<std::size_t>(1, sizes.size()) - 1);
        constexpr double kTop = 160;
        constexpr double kBottom = kReportAreaBottom - 16;
        double y = total <= kBottom - kTop ? std::clamp(kPieCentre.y() - total / 2, kTop, kBottom - total) : kTop;
        for (std::size_t k = 0; k < pie.wedges.size(); ++k) {
            const charts::PieWedge &w = pie.wedges[k];
            const double x = std::min(kLegendLeft, kLegendRight - sizes[k].width());
            QVariantMap label = placedLabel(x, y, charts::wedgeLabel(w));
            label.insert(QStringLiteral("colour"), w.item.color);
            label.insert(QStringLiteral("listed"), true);
            shown.pieLabels << label;
            shown.pieListBottom = y + sizes[k].height();
            y += sizes[k].height() + kLegendGap;
        }
        shown.text = charts::pieText(pie);
    }
    shown.data = std::move(pie);
    return shown;
}

QRectF lineChartArea(double chartWidth, double bottom)
{
    // The width is chartWidth less the left edge, so the surface's right edge falls at chartWidth
    // itself. With the default bottom of 0 the day numbers decide the height.
    const double left = charts::LegendLayout{}.first.x() - 8;
    const double top = charts::kLineOrigin.y() - 10 * charts::kLinePointHeight - 60;
    const double dayLabels = charts::kLineOrigin.y() + 80;
    return QRectF(left, top, chartWidth - left, std::max(bottom, dayLabels) + 10 - top);
}

QVariantMap keyEntry(const QString &text, const QColor &colour, bool line, bool spoken, const QString &name)
{
    return {{QStringLiteral("text"), text}, {QStringLiteral("colour"), colour}, {QStringLiteral("line"), line},
            {QStringLiteral("spoken"), spoken}, {QStringLiteral("name"), name}};
}

QVariantMap placedLabel(double x, double y, const QString &text)
{
    return {{QStringLiteral("x"), x}, {QStringLiteral("y"), y}, {QStringLiteral("text"), text}};
}

namespace {

const QFontMetricsF &dayLabelMetrics()
{
    static const QFontMetricsF metrics = [] {
        QFont f(QStringLiteral("Quicksand"));
        f.setPixelSize(kSmallTextSize);
        return QFontMetricsF(f);
    }();
    return metrics;
}

} // namespace

// With a widest number of 30 units, steps of 40 give 1 (40 >= 38), steps of 25 give 2 (50 >= 45),
// steps of 10 give 7 and steps of 5 give 14.
int dayLabelStride(int count, int lastNumber, double step)
{
    // Side by side with some room between them; every second one with at least half a number's
    // room between them.
    const double widest = dayLabelMetrics().horizontalAdvance(QString::number(std::max(lastNumber, count)));
    if (step >= widest + 8)
        return 1;
    if (2 * step >= 1.5 * widest)
        return 2;
    int stride = 7;
    // The tightest gap is the first one: at stride 7 the labels stand at steps 0, 6, 13, so 6
    // steps must hold a number and 8 units of room. Doubling keeps the labels on whole weeks. The
    // step must be above 0 for the loop to end.
    while ((stride - 1) * step < widest + 8)
        stride *= 2;
    return stride;
}

void drawDayLabel(RecordingSurface &surface, QVariantList &labels, double centreX, double baseLine, const QString &text)
{
    // The colour is left out of the shared style and asked for on every call, so a change of the
    // scale's colour is followed.
    static const TextStyle base = [] {
        TextStyle t;
        t.size = kSmallTextSize;
        t.box = QSizeF(140, 56);
        t.wordWrap = false;
        return t;
    }();
    TextStyle style = base;
    style.colour = charts::chartScaleColour();
    const QPointF topLeft(centreX - dayLabelMetrics().horizontalAdvance(text) / 2, baseLine + 10);
    // The surface's origin is taken off here, so callers give centreX and baseLine without regard
    // to it. The view's label keeps the centre as its x, where the drawn text needs its left edge.
    surface.text(topLeft - surface.origin(), text, style);
    labels << placedLabel(centreX, topLeft.y(), text);
}

QString longDayDate(const QDate &startDate, int day)
{
    const QDate date = startDate.addDays(day - 1);
    if (!startDate.isValid() || !date.isValid())
        return QCoreApplication::translate("Reports", "Day %1").arg(day);
    return dates::dayNameDayMonthYear(date);
}

} // namespace vaylo
