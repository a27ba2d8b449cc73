#include "screens/reports/ReportsScreen.h"

#include "app/AppState.h"
#include "app/VayloDiary.h"
#include "screens/reports/Export.h"
#include "storage/Encodings.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPointer>
#include <QRectF>

#include <algorithm>
#include <array>
#include <cmath>

namespace vaylo {

namespace {

const QString kReadFailure = QStringLiteral(
    "Your diary could not be read just now. Nothing has been changed. Please try again in a moment.");
const QString kComposerFailure = QStringLiteral(
    "Your e-mail app could not be opened. Please check that an e-mail app is set up on this device, "
    "then try again.");
const QString kPictureSaving = QStringLiteral("A picture of this screen is being saved to your photos.");
const QString kPictureSaved = QStringLiteral("A picture of this screen is now in your photos.");
const QString kPictureNotSaved = QStringLiteral(
    "The picture was not saved. Please check that your device has space for photos and that this app "
    "may add them, then try again.");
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

// The level names of the grid's cells, shared rather than built 48 times a day.
const QString &levelText(Level level)
{
    static const std::array<QString, 6> names = [] {
        std::array<QString, 6> n;
        for (Level l : {Level::None, Level::Sleep, Level::Rest, Level::Low, Level::Medium, Level::High}) {
            const std::string_view v = levelName(l);
            n[std::size_t(l)] = QString::fromLatin1(v.data(), qsizetype(v.size()));
        }
        return n;
    }();
    return names[std::size_t(level)];
}

// A label's box as it is set (30 units, about 16 units a character, two lines at most).
QRectF labelBox(const QPointF &topLeft, const QString &text)
{
    const double width = std::min(500.0, 16.0 * double(text.size()) + 24);
    return QRectF(topLeft, QSizeF(width, 44));
}

QVariantMap label(double x, double y, const QString &text)
{
    return {{QStringLiteral("x"), x}, {QStringLiteral("y"), y}, {QStringLiteral("text"), text}};
}

} // namespace

ReportsScreen::ReportsScreen(VayloDiary &app, ReportedDiary diary) : ScreenController(app), m_diary(std::move(diary))
{
    m_current = m_diary.initialReport;
    m_previous = m_diary.initialReport;
    // A diary that cannot be read leaves this screen unbuilt: the app then says so at home.
    initGridNow();
}

std::function<std::unique_ptr<ScreenController>(VayloDiary &)>
ReportsScreen::archivedFactory(int diaryNumber, const QDate &startDate, std::optional<ReportBadges> badges)
{
    return [diaryNumber, startDate, badges](VayloDiary &app) -> std::unique_ptr<ScreenController> {
        return std::make_unique<ReportsScreen>(app, ReportedDiary::archived(app, diaryNumber, startDate, badges));
    };
}

QUrl ReportsScreen::viewUrl() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/VayloDiary/screens/reports/ReportsView.qml"));
}

Operation ReportsScreen::menuRoute(Destination d) const
{
    const auto it = m_diary.menuRoutes.find(d);
    return it != m_diary.menuRoutes.end() ? it->second : operationFor(d);
}

void ReportsScreen::run(const std::function<void()> &work)
{
    // A pop-up covers the screen; without data there is no button to press.
    if (m_app.popups().isOpen() || m_noData)
        return;
    try {
        work();
    } catch (const StorageError &) {
        emit changed();
        m_app.showFailure(kReadFailure);
    }
}

// --- what is on screen

void ReportsScreen::show(const QString &element)
{
    if (!m_shown.contains(element))
        m_shown << element;
}

void ReportsScreen::hide(const QString &element)
{
    m_shown.removeAll(element);
}

QVariantMap ReportsScreen::shownMap() const
{
    QVariantMap m;
    for (const QString &e : m_shown)
        m.insert(e, true);
    return m;
}

QStringList ReportsScreen::buttonElements() const
{
    QStringList b;
    for (Report r : {Report::ActivityPie, Report::SymptomPie, Report::ActivityBar, Report::SymptomLine,
                     Report::Comments, Report::Grid}) {
        b << reportButtonElement(r);
    }
    if (m_diary.energyButton)
        b << reportButtonElement(Report::EnergyPie);
    b << reportButtonElement(Report::ActivityLine) << QStringLiteral("downloadButton") << QStringLiteral("emailButton");
    return b;
}

void ReportsScreen::switchReport(Report report)
{
    m_previous = m_current;
    m_current = reportName(report);
    differentReport();
    m_mainTitle = m_diary.titles.title(report);
    m_additional = m_diary.titles.explanation(report);
    m_chartText.clear();
    m_axisLabels.clear();
    m_chartWidth = kReportAreaWidth;
}

void ReportsScreen::differentReport()
{
    removeReport(m_previous);
}

void ReportsScreen::removeReport(const QString &name)
{
    const auto report = reportFromName(name);
    if (!report)
        return;   // "archive": nothing was drawn yet
    switch (*report) {
    case Report::Grid:
        // The cells and date labels go; the empty container stays.
        m_gridDrawing = Drawing{};
        m_grid = {};
        hide(QStringLiteral("baselineDisplayBg"));
        hide(QStringLiteral("actualBaseline"));
        break;
    case Report::ActivityPie:
        m_activityPieDrawing = Drawing{};
        hide(QStringLiteral("activityPieSurface"));
        break;
    case Report::SymptomPie:
    case Report::EnergyPie:
        m_pieDrawing = Drawing{};
        hide(QStringLiteral("pieSurface"));
        break;
    case Report::ActivityBar:
        m_barDrawing = Drawing{};
        m_bars = {};
        hide(QStringLiteral("acExBarHolder"));
        hide(QStringLiteral("acExBarBG"));
        break;
    case Report::SymptomLine:
    case Report::ActivityLine:
        m_lineDrawing = Drawing{};
        m_symptomLine = {};
        m_activityLine = {};
        hide(QStringLiteral("symptomLineGraphHolder"));
        hide(QStringLiteral("symptomLineGraphBG"));
        hide(QStringLiteral("activityLabel"));
        hide(QStringLiteral("exhaustionLabel"));
        break;
    case Report::Comments:
        m_comments.clear();
        m_dateButtons.clear();
        hide(QStringLiteral("labelsHolder2"));
        hide(QStringLiteral("noCommentsText"));
        break;
    }
    if (*report == Report::ActivityPie || *report == Report::SymptomPie || *report == Report::EnergyPie) {
        m_pie = {};
        m_pieLabels.clear();
        hide(QStringLiteral("labelsHolder"));
        hide(QStringLiteral("nothingToShow"));
    }
}

void ReportsScreen::tidyUp()
{
    if (!m_noData)
        removeReport(m_current);
    m_shown.clear();
    m_mainTitle.clear();
    m_additional.clear();
    m_chartText.clear();
    emit changed();
}

// --- the grid

void ReportsScreen::initGrid()
{
    run([this] { initGridNow(); });
}

void ReportsScreen::initGridNow()
{
    switchReport(Report::Grid);
    DiaryDatabase &db = m_app.db();
    if (!db.firstRecordedDay(m_diary.diaryNumber)) {
        m_noData = true;
        m_shown = {QStringLiteral("noReportsWarning")};
        m_mainTitle.clear();
        m_additional.clear();
        showClosedMenu();
        emit changed();
        return;
    }
    m_noData = false;
    QStringList shown{QStringLiteral("activityGridHolder"), m_diary.titleElement};
    shown << buttonElements();
    m_shown = shown;
    showClosedMenu();
    selectRecord();
    if (m_diary.badges) {
        show(QStringLiteral("baselineDisplayBg"));
        show(QStringLiteral("actualBaseline"));
    }
    emit changed();
}

void ReportsScreen::selectRecord()
{
    m_current = reportName(Report::Grid);
    std::vector<charts::DayData> days;
    for (const DaySegmentsRow &row : m_app.db().recordedSegments(m_diary.diaryNumber)) {
        if (row.dateRecorded <= lastChartDay())
            days.push_back(charts::parseDay(row.dateRecorded, row.segments, std::nullopt, std::nullopt, 0));
    }
    m_grid = charts::buildActivityGrid(days, m_diary.lastDay, m_diary.startDate);

    AppState &s = m_app.state;
    s.sleepCounter = m_grid.counters.sleepCounter;
    s.restCounter = m_grid.counters.restCounter;
    s.lowCounter = m_grid.counters.lowCounter;
    s.mediumCounter = m_grid.counters.mediumCounter;
    s.highCounter = m_grid.counters.highCounter;
    s.reportActivities.clear();
    s.reportActivities.reserve(qsizetype(m_grid.reportActivities.size()));
    for (Level l : m_grid.reportActivities)
        s.reportActivities << levelText(l);

    RecordingSurface surface;
    charts::drawActivityGrid(surface, m_grid);
    m_gridDrawing = surface.drawing();
    m_chartText = charts::activityGridText(m_grid).join(u'\n');
}

double ReportsScreen::gridHeight() const
{
    return charts::kGridLineStep * m_grid.lineCount();
}

// --- the pies

QRectF ReportsScreen::pieArea()
{
    const double reach = charts::kPieRadius + charts::kPieOutlineWidth + 4;
    return QRectF(charts::kPieCentre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach));
}

void ReportsScreen::drawPie(Drawing &target, const QString &surfaceElement, const std::vector<charts::PieItem> &items)
{
    RecordingSurface recording;
    WedgesOnly wedges(recording);
    m_pie = charts::drawChart(wedges, charts::kPieCentre, charts::kPieRadius, items);
    target = recording.drawing();
    // The pie is centred at its place on the screen; its surface covers the pie alone.
    target.origin -= pieArea().topLeft();
    show(surfaceElement);
    show(QStringLiteral("labelsHolder"));

    m_pieLabels.clear();
    if (m_pie.nothingToShow) {
        show(QStringLiteral("nothingToShow"));
        m_chartText = kNothingToShow;
        return;
    }
    // Items of value 0 share their place with the next label: such a label moves down until it
    // stands clear of every label before it.
    std::vector<QRectF> placed;
    for (const charts::PieWedge &w : m_pie.wedges) {
        QRectF box = labelBox(w.labelPosition, w.item.lab);
        for (int tries = 0; tries < 12; ++tries) {
            const bool clear = std::none_of(placed.begin(), placed.end(), [&](const QRectF &p) { return p.intersects(box); });
            if (clear)
                break;
            box.translate(0, box.height());
        }
        placed.push_back(box);
        m_pieLabels << label(box.x(), box.y(), w.item.lab);
    }
    m_chartText = charts::pieText(m_pie).join(u'\n');
}

void ReportsScreen::activityPieChartButtonPressed()
{
    run([this] {
        switchReport(Report::ActivityPie);
        // The counts the last grid left: the grid is always drawn first, for the diary reported on.
        const AppState &s = m_app.state;
        charts::LevelCounters counters{s.sleepCounter, s.restCounter, s.lowCounter, s.mediumCounter, s.highCounter};
        drawPie(m_activityPieDrawing, QStringLiteral("activityPieSurface"), charts::activityPieItems(counters));
        emit changed();
    });
}

void ReportsScreen::symptomPieChartButtonPressed()
{
    run([this] {
        switchReport(Report::SymptomPie);
        const int n = int(m_diary.symptoms.size());
        std::vector<charts::DayData> days;
        for (const auto &symptoms : m_app.db().symptomsByDay(m_diary.diaryNumber))
            days.push_back(charts::parseDay(int(days.size()) + 1, QString(), symptoms, std::nullopt, n));
        drawPie(m_pieDrawing, QStringLiteral("pieSurface"), charts::symptomPieItems(days, m_diary.symptoms));
        emit changed();
    });
}

void ReportsScreen::energyPieChartButtonPressed()
{
    run([this] {
        if (!m_diary.energyButton)
            return;
        switchReport(Report::EnergyPie);
        std::vector<charts::DayData> days;
        for (const auto &energy : m_app.db().energyDomainsByDay(m_diary.diaryNumber))
            days.push_back(charts::parseDay(int(days.size()) + 1, QString(), std::nullopt, energy, 0));
        drawPie(m_pieDrawing, QStringLiteral("pieSurface"), charts::energyPieItems(days));
        emit changed();
    });
}

// --- the activity and symptom charts

int ReportsScreen::lastChartDay() const
{
    // Every day up to the grid's last line has its place; a record beyond both that and the end
    // of the longest diary (a damaged file, a day in the millions) is left out.
    return std::max(m_diary.lastDay, kLongestDiaryDays);
}

std::vector<charts::DayData> ReportsScreen::chartDays()
{
    // One statement for segments and symptoms, so that each day's rating and scores come from
    // the same row.
    const int n = int(m_diary.symptoms.size());
    std::vector<charts::DayData> days;
    for (const DaySegmentsSymptomsRow &row : m_app.db().segmentsAndSymptomsByDay(m_diary.diaryNumber)) {
        if (row.dateRecorded <= lastChartDay())
            days.push_back(charts::parseDay(row.dateRecorded, row.segments, row.symptoms, std::nullopt, n));
    }
    return days;
}

void ReportsScreen::activityBarChartButtonPressed()
{
    run([this] {
        switchReport(Report::ActivityBar);
        const auto days = chartDays();
        show(QStringLiteral("acExBarBG"));
        show(QStringLiteral("acExBarHolder"));
        RecordingSurface surface;
        const charts::BarGeometry &g = m_diary.barGeometry;
        m_bars = charts::drawActivityBarChart(surface, days, m_diary.sleepPerNight, g);
        // Day numbers under the slots: every day of a short diary, else the first and every seventh
        // (the slots are too narrow for two-figure numbers side by side).
        const int slotCount = int(m_bars.daySlots.size());
        for (int i = 0; i < slotCount; ++i) {
            if (slotCount <= 9 || i == 0 || (i + 1) % 7 == 0)
                dayLabel(surface, (g.activityLeft + g.exhaustionLeft + g.width) / 2 + g.step * i, charts::kBarBaseLine,
                         QString::number(i + 1));
        }
        m_chartWidth = std::max(kReportAreaWidth, g.exhaustionLeft + g.step * std::max(slotCount - 1, 0) + g.width + 60);
        m_barDrawing = surface.drawing();
        m_barDrawing.origin -= barArea().topLeft();
        m_chartText = charts::activityBarChartText(m_bars).join(u'\n');
        emit changed();
    });
}

void ReportsScreen::activityLineChartButtonPressed()
{
    run([this] {
        switchReport(Report::ActivityLine);
        const auto days = chartDays();
        show(QStringLiteral("symptomLineGraphBG"));
        show(QStringLiteral("symptomLineGraphHolder"));
        if (m_diary.activityLineKey) {
            show(QStringLiteral("activityLabel"));
            show(QStringLiteral("exhaustionLabel"));
        }
        RecordingSurface surface;
        m_activityLine = charts::drawActivityLineChart(surface, days, m_diary.lastDay, m_diary.sleepPerNight);
        const int points = int(m_activityLine.days.size());
        const int every = points > 31 ? 7 : 1;
        for (int i = 0; i < points; ++i) {
            if (every == 1 || i == 0 || (i + 1) % every == 0)
                dayLabel(surface, charts::kLineOrigin.x() + charts::kLineStep * i, charts::kLineOrigin.y(), QString::number(i + 1));
        }
        m_chartWidth = std::max(kReportAreaWidth, charts::kLineOrigin.x() + charts::kLineStep * std::max(points - 1, 0) + 60);
        m_lineDrawing = surface.drawing();
        m_lineDrawing.origin -= lineArea().topLeft();
        m_chartText = charts::activityLineChartText(m_activityLine).join(u'\n');
        emit changed();
    });
}

void ReportsScreen::symptomLineChartButtonPressed()
{
    run([this] {
        switchReport(Report::SymptomLine);
        const auto days = chartDays();
        show(QStringLiteral("symptomLineGraphBG"));
        show(QStringLiteral("symptomLineGraphHolder"));
        RecordingSurface surface;
        charts::LegendLayout layout;
        layout.perRow = kLegendPerRow;
        m_symptomLine = charts::drawSymptomLineChart(surface, days, m_diary.symptoms, m_diary.symptomLegend, layout);
        // One step per day record, labelled with the record's day.
        const int points = int(m_symptomLine.recordDays.size());
        const int every = points > 31 ? 7 : 1;
        for (int i = 0; i < points; ++i) {
            if (every == 1 || i == 0 || (i + 1) % every == 0)
                dayLabel(surface, charts::kLineOrigin.x() + charts::kLineStep * i, charts::kLineOrigin.y(),
                         QString::number(m_symptomLine.recordDays[std::size_t(i)]));
        }
        m_chartWidth = std::max(kReportAreaWidth, charts::kLineOrigin.x() + charts::kLineStep * std::max(points - 1, 0) + 60);
        m_lineDrawing = surface.drawing();
        m_lineDrawing.origin -= lineArea().topLeft();
        m_chartText = charts::symptomLineChartText(m_symptomLine).join(u'\n');
        emit changed();
    });
}

void ReportsScreen::dayLabel(RecordingSurface &surface, double centreX, double baseLine, const QString &text)
{
    // The day numbers along the bottom of a chart, centred under their day and drawn with the
    // chart: they depend on the days, the background around them does not.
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
    m_axisLabels << label(centreX, topLeft.y(), text);
}

QRectF ReportsScreen::barArea() const
{
    // From the left axis to the last slot, from full height to a bar hanging one point below the
    // base line (the day numbers lie between).
    const double left = charts::kLineOrigin.x() - 20;
    return QRectF(left, charts::kBarBaseLine - charts::kBarMaxHeight - 10, m_chartWidth - left,
                  charts::kBarMaxHeight + 10 + 110);
}

QRectF ReportsScreen::lineArea() const
{
    // From the legend's left edge, from just above the 10 line to below the last legend row.
    const double left = charts::LegendLayout{}.first.x() - 8;
    const double top = charts::kLineOrigin.y() - 10 * charts::kLinePointHeight - 60;
    return QRectF(left, top, m_chartWidth - left, 1245 + 3 * 55 + 45 - top);
}

// --- the comments

void ReportsScreen::commentsPressed()
{
    run([this] {
        switchReport(Report::Comments);
        show(QStringLiteral("labelsHolder2"));
        m_comments = m_app.db().commentsByDay(m_diary.diaryNumber);
        QStringList dates;
        for (std::size_t i = 0; i < m_comments.size(); ++i) {
            // Counted afresh from the start date for every button, across month and year ends.
            const QDate date = m_diary.startDate.addDays(m_comments[i].dateRecorded - 1);
            const QString text = date.isValid()
                ? QStringLiteral("%1 %2 %3").arg(dayName(date), monthName(date)).arg(date.day())
                : QStringLiteral("Day %1").arg(m_comments[i].dateRecorded);
            const QString name = i == 0 ? QStringLiteral("mediumYellowButton")
                                        : QStringLiteral("mediumYellowButton%1").arg(i + 1);
            // Three to a row, 506 units apart, rows 108 units apart, from the top of the report area.
            const int place = int(i);
            m_dateButtons << QVariantMap{{QStringLiteral("name"), name},
                                         {QStringLiteral("text"), text},
                                         {QStringLiteral("x"), kDateButtonColumnStep * (place % 3)},
                                         {QStringLiteral("y"), kDateButtonRowStep * (place / 3)}};
            dates << text;
        }
        if (m_comments.empty())
            show(QStringLiteral("noCommentsText"));
        m_chartText = dates.join(u'\n');
        emit changed();
    });
}

void ReportsScreen::dateButtonPressed(int index)
{
    if (m_app.popups().isOpen() || index < 0 || index >= int(m_comments.size()))
        return;
    PopupLayer::Popup popup;
    popup.textElement = QStringLiteral("displayComment");
    popup.message = m_comments[std::size_t(index)].comment;
    popup.controls = PopupLayer::Controls::OneButton;
    popup.firstButtonName = QStringLiteral("largeYellowButton");
    popup.firstButtonText = QStringLiteral("Done");
    popup.coverCloses = false;   // only "Done" closes it; the list stays as it was
    m_app.popups().show(std::move(popup));
}

// --- the exports

void ReportsScreen::emailAllPressed()
{
    if (m_app.popups().isOpen() || m_noData)
        return;
    PopupLayer::Popup popup;
    popup.textElement = QStringLiteral("emailText");
    popup.titleElement = QStringLiteral("emailTitle");
    popup.controls = PopupLayer::Controls::Next;
    popup.coverCloses = false;   // the arrow is its only control: it ends with the e-mail
    popup.onNext = [this] { confirmPressed(); };
    m_app.popups().show(std::move(popup));
}

void ReportsScreen::confirmPressed()
{
    QString text;
    try {
        DiaryDatabase &db = m_app.db();
        const auto saved = db.savedSymptoms(m_diary.diaryNumber);
        const QStringList names = saved ? encodings::splitSymptoms(*saved) : m_diary.symptoms;
        text = exports::exportText(m_diary.startDate, names, db.dayRecordsByDay(m_diary.diaryNumber));
    } catch (const StorageError &) {
        m_app.showFailure(kReadFailure);
        return;
    }
    if (!m_app.launcher().openUrl(exports::exportEmailUrl(text)))
        m_app.showFailure(kComposerFailure);
}

void ReportsScreen::downloadReportPressed()
{
    if (m_app.popups().isOpen() || m_noData)
        return;
    // The picture is the screen as shown, before the pop-up covers it.
    ScreenCapture *capture = m_app.screenCapture();
    const QImage picture = capture ? capture->capture() : QImage();
    if (picture.isNull()) {
        showPicturePopup(kPictureNotSaved, true);
        return;
    }
    // The pop-up is up before the library is asked, so that an answer that comes at once still
    // finds it to put its arrow on.
    showPicturePopup(kPictureSaving, false);
    QPointer<ReportsScreen> self(this);
    m_app.photoLibrary().addImage(picture, [self](bool ok) {
        if (self)
            self->onSave(ok);
    });
}

void ReportsScreen::showPicturePopup(const QString &message, bool done)
{
    PopupLayer::Popup popup;
    popup.textElement = QStringLiteral("popupText");
    popup.titleElement = QStringLiteral("popupTitle");
    popup.message = message;
    // Until the library answers there is no control: the picture pop-up closes only after it.
    popup.controls = done ? PopupLayer::Controls::Next : PopupLayer::Controls::None;
    popup.coverCloses = false;
    m_app.popups().show(std::move(popup));
}

void ReportsScreen::onSave(bool ok)
{
    PopupLayer &popups = m_app.popups();
    if (!popups.isOpen() || popups.textElement() != QLatin1String("popupText"))
        return;
    popups.setMessage(ok ? kPictureSaved : kPictureNotSaved);
    popups.setControls(PopupLayer::Controls::Next);
}

// --- badges

QString ReportsScreen::estimatedBadgeState() const
{
    return m_diary.badges && m_diary.badges->estimated ? m_diary.badges->estimated->state : QString();
}

QString ReportsScreen::estimatedBadgePercent() const
{
    return m_diary.badges && m_diary.badges->estimated ? m_diary.badges->estimated->percent : QStringLiteral("--");
}

QString ReportsScreen::calculatedBadgeState() const
{
    return m_diary.badges && m_diary.badges->calculated ? m_diary.badges->calculated->state : QString();
}

QString ReportsScreen::calculatedBadgePercent() const
{
    return m_diary.badges && m_diary.badges->calculated ? m_diary.badges->calculated->percent : QStringLiteral("--");
}

} // namespace vaylo
