#include "screens/reports/ReportUnits.h"

#include "app/AppState.h"
#include "app/VayloDiary.h"
#include "screens/reports/charts/LineChart.h"
#include "screens/reports/charts/SymptomLineChart.h"
#include "storage/DiaryDatabase.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>

namespace vaylo {

// --- the table

const std::vector<std::unique_ptr<ReportUnit>> &reportUnits()
{
    static const std::vector<std::unique_ptr<ReportUnit>> units = [] {
        std::vector<std::unique_ptr<ReportUnit>> u;
#define VAYLO_MAKE_REPORT_UNIT(Name) u.push_back(make##Name());
        VAYLO_REPORT_UNITS(VAYLO_MAKE_REPORT_UNIT)
#undef VAYLO_MAKE_REPORT_UNIT
        return u;
    }();
    return units;
}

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

const QString kNothingToShow = QStringLiteral("There is nothing to show in this chart yet.");

// The pies draw their wedges on the surface; their labels are items of the labels container,
// where they can be read on any wedge colour.
class WedgesOnly final : public DrawingSurface {
public:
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

// A label's box as it is set (30 units, about 16 units a character, two lines at most).
QRectF labelBox(const QPointF &topLeft, const QString &text)
{
    const double width = std::min(500.0, 16.0 * double(text.size()) + 24);
    return QRectF(topLeft, QSizeF(width, 44));
}

} // namespace

QRectF pieArea()
{
    const double reach = charts::kPieRadius + charts::kPieOutlineWidth + 4;
    return QRectF(charts::kPieCentre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach));
}

ShownReport shownPie(const QString &surface, const std::vector<charts::PieItem> &items)
{
    ShownReport shown;
    RecordingSurface recording;
    WedgesOnly wedges(recording);
    charts::PieChart pie = charts::drawChart(wedges, charts::kPieCentre, charts::kPieRadius, items);
    shown.surface = surface;
    shown.area = pieArea();
    shown.drawing = recording.drawing();
    // The pie is centred at its place on the screen; its surface covers the pie alone.
    shown.drawing.origin -= shown.area.topLeft();
    shown.elements << QStringLiteral("labelsHolder");
    if (pie.nothingToShow) {
        shown.elements << QStringLiteral("nothingToShow");
        shown.text = QStringList{kNothingToShow};
    } else {
        // Items of value 0 share their place with the next label: such a label moves down until
        // it stands clear of every label before it.
        std::vector<QRectF> placed;
        for (const charts::PieWedge &w : pie.wedges) {
            QRectF box = labelBox(w.labelPosition, w.item.lab);
            for (int tries = 0; tries < 12; ++tries) {
                const bool clear = std::none_of(placed.begin(), placed.end(), [&](const QRectF &p) { return p.intersects(box); });
                if (clear)
                    break;
                box.translate(0, box.height());
            }
            placed.push_back(box);
            shown.pieLabels << placedLabel(box.x(), box.y(), w.item.lab);
        }
        shown.text = charts::pieText(pie);
    }
    shown.data = std::move(pie);
    return shown;
}

QRectF lineChartArea(double chartWidth)
{
    const double left = charts::LegendLayout{}.first.x() - 8;
    const double top = charts::kLineOrigin.y() - 10 * charts::kLinePointHeight - 60;
    return QRectF(left, top, chartWidth - left, 1245 + 3 * 55 + 45 - top);
}

QVariantMap placedLabel(double x, double y, const QString &text)
{
    return {{QStringLiteral("x"), x}, {QStringLiteral("y"), y}, {QStringLiteral("text"), text}};
}

void drawDayLabel(RecordingSurface &surface, QVariantList &labels, double centreX, double baseLine, const QString &text)
{
    static const TextStyle style = [] {
        TextStyle t;
        t.size = 28;
        t.box = QSizeF(80, 40);
        t.wordWrap = false;
        t.colour = QColor(0x4A, 0x44, 0x3B);
        return t;
    }();
    static const QFontMetricsF metrics = [] {
        QFont f(style.family);
        f.setPixelSize(int(style.size));
        return QFontMetricsF(f);
    }();
    const QPointF topLeft(centreX - metrics.horizontalAdvance(text) / 2, baseLine + 10);
    surface.text(topLeft - surface.origin(), text, style);
    labels << placedLabel(centreX, topLeft.y(), text);
}

QString longDayDate(const QDate &startDate, int day)
{
    const QDate date = startDate.addDays(day - 1);
    if (!startDate.isValid() || !date.isValid())
        return QStringLiteral("Day %1").arg(day);
    return QStringLiteral("%1 %2 %3 %4").arg(dayName(date)).arg(date.day()).arg(monthName(date)).arg(date.year());
}

} // namespace vaylo
