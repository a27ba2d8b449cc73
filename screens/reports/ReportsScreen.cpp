/*
 * Runs the reports screen: it keeps the name of the report on show, what that report's unit
 * produced, and the list of element names that are visible. Most presses go through run, which
 * refuses work while a pop-up is open or the diary has no records; switchReport then takes the old
 * report off, showUnit puts the new one on, and changed() tells the view. The grid has its own
 * path, which also checks that there are records and rebuilds the visible list. The explanations
 * and exports open pop-ups and leave the report beneath as it is.
 */
#include "screens/reports/ReportsScreen.h"

#include "analysis/BaselineExplained.h"

#include "app/AppState.h"
#include "app/VayloDiary.h"
#include "assets/Palette.h"
#include "screens/reports/Export.h"
#include "screens/reports/ReportUnits.h"
#include "screens/reports/clinic/ClinicReport.h"
#include "storage/Encodings.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRectF>

#include <algorithm>
#include <any>

namespace vaylo {

namespace {

const char *const kReadFailure = QT_TRANSLATE_NOOP("ReportsScreen",
    "Your diary could not be read just now. Nothing has been changed. Please try again in a moment.");
const char *const kComposerFailure = QT_TRANSLATE_NOOP("ReportsScreen",
    "Your e-mail app could not be opened. Please check that an e-mail app is set up on this device, "
    "then try again.");
const char *const kPictureSaving = QT_TRANSLATE_NOOP("ReportsScreen", "A picture of this screen is being saved to your photos.");
const char *const kPictureSaved = QT_TRANSLATE_NOOP("ReportsScreen", "A picture of this screen is now in your photos.");
const char *const kPictureNotSaved = QT_TRANSLATE_NOOP("ReportsScreen",
    "The picture was not saved. Please check that your device has space for photos and that this app "
    "may add them, then try again.");

// The messages above are only marked for translation, so the lookup happens here, at each use. The
// context has to stay the one they are marked with, or no translation would be found.
QString said(const char *text)
{
    return QCoreApplication::translate("ReportsScreen", text);
}

} // namespace

ReportsScreen::ReportsScreen(VayloDiary &app, ReportedDiary diary) : ScreenController(app), m_diary(std::move(diary))
{
    // Read from m_diary, since the parameter has already been moved from.
    m_current = m_diary.initialReport;
    m_previous = m_diary.initialReport;
    // A diary that cannot be read leaves this screen unbuilt: the app then says so at home.
    initGridNow();
    // The report on show is drawn again in the colours of a theme switched to, while the screen is
    // active (a screen left may still be shown by a view kept for the next visit).
    connect(&ThemePalette::instance(), &ThemePalette::changed, whileActive(), [this] {
        const ReportUnit *unit = reportUnit(m_current);
        // && binds before ||, so this leaves when there is no data, no unit of that name, or
        // neither a surface nor an element on show. The last is the state tidyUp leaves behind.
        if (m_noData || !unit || m_report.surface.isEmpty() && m_report.elements.isEmpty())
            return;
        try {
            // Only the drawn result is replaced: the title, the visible names and m_choice stay.
            // An exception comes before the assignment, so m_report is still whole.
            m_report = unit->show(source());
        } catch (const StorageError &) {
            // What is on show stays as it was drawn.
        }
        emit changed();
    });
}

std::function<std::unique_ptr<ScreenController>(VayloDiary &)>
ReportsScreen::archivedFactory(int diaryNumber, const QDate &startDate, std::optional<ReportBadges> badges)
{
    // The captured values are copies, so the factory can be called later than it was made. The
    // database is read only at that call, and a read error comes out of it.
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
    // The diary's own routes win over the usual ones: for an archived diary the Archive item gives
    // Operation::Archive, and a destination with no entry falls back to operationFor.
    const auto it = m_diary.menuRoutes.find(d);
    return it != m_diary.menuRoutes.end() ? it->second : operationFor(d);
}

// Runs the work of a press under the common guards. A StorageError stops the work where it stands
// and undoes nothing: if switchReport has already taken the old report off, it stays off. The view
// is therefore told of the change before the failure message opens.
void ReportsScreen::run(const std::function<void()> &work)
{
    // A pop-up covers the screen; without data there is no button to press.
    if (blocked() || m_noData)
        return;
    try {
        work();
    } catch (const StorageError &) {
        emit changed();
        m_app.showFailure(said(kReadFailure));
    }
}

// --- what is on screen

void ReportsScreen::show(const QString &element)
{
    // Keeps each name once. choicePressed shows the same unit again, and without this test its
    // elements would be added at every choice.
    if (!m_shown.contains(element))
        m_shown << element;
}

void ReportsScreen::hide(const QString &element)
{
    m_shown.removeAll(element);
}

QVariantMap ReportsScreen::shownMap() const
{
    // Only visible names are entered. In QML a missing key reads as undefined, which counts as
    // false.
    QVariantMap m;
    for (const QString &e : m_shown)
        m.insert(e, true);
    return m;
}

QStringList ReportsScreen::buttonElements() const
{
    QStringList b;
    for (const auto &unit : reportUnits()) {
        // reportButtons applies the same test, and showReport repeats it for reports other than
        // the grid, so a report the diary does not offer has no button and does not open by name
        // either.
        if (unit->offered(m_diary))
            b << unit->buttonElement();
    }
    b << QStringLiteral("downloadButton") << QStringLiteral("emailButton") << QStringLiteral("clinicReportButton");
    return b;
}

QVariantList ReportsScreen::reportButtons() const
{
    QVariantList l;
    for (const auto &unit : reportUnits()) {
        if (unit->offered(m_diary))
            l << QVariantMap{{QStringLiteral("name"), unit->buttonElement()},
                             {QStringLiteral("text"), unit->buttonLabel()},
                             {QStringLiteral("report"), unit->name()}};
    }
    return l;
}

Drawing ReportsScreen::drawingOn(const QString &surface) const
{
    // Any surface may ask: the one the report on show draws on gets its drawing, and another gets
    // an empty one.
    return m_report.surface == surface ? m_report.drawing : Drawing{};
}

// The pointer form of any_cast gives null instead of throwing when the report holds another type,
// so asking for bars while a pie is on show gives an empty chart. A reference into m_report must
// not be kept past the next change of report.
template <typename T>
const T &ReportsScreen::shownData() const
{
    static const T none{};
    const T *data = std::any_cast<T>(&m_report.data);
    return data ? *data : none;
}

const charts::ActivityGrid &ReportsScreen::grid() const { return shownData<charts::ActivityGrid>(); }
const charts::PieChart &ReportsScreen::pieChart() const { return shownData<charts::PieChart>(); }
const charts::BarChart &ReportsScreen::barChart() const { return shownData<charts::BarChart>(); }
const charts::ActivityLineChart &ReportsScreen::activityLineChart() const { return shownData<charts::ActivityLineChart>(); }
const charts::SymptomLineChart &ReportsScreen::symptomLineChart() const { return shownData<charts::SymptomLineChart>(); }
const std::vector<DayComment> &ReportsScreen::comments() const { return shownData<std::vector<DayComment>>(); }

double ReportsScreen::gridHeight() const
{
    return charts::kGridLineStep * grid().lineCount();
}

QRectF ReportsScreen::barArea() const
{
    if (m_report.surface == QLatin1String("acExBarHolder"))
        return m_report.area;
    // Without bars on show the area runs from 20 left of the line origin to the chart's width, and
    // from 10 above the tallest bar to 110 below the base line.
    const double left = charts::kLineOrigin.x() - 20;
    return QRectF(left, charts::kBarBaseLine - charts::kBarMaxHeight - 10, m_report.chartWidth - left,
                  charts::kBarMaxHeight + 10 + 110);
}

QRectF ReportsScreen::lineArea() const
{
    if (m_report.surface == QLatin1String("symptomLineGraphHolder"))
        return m_report.area;
    return lineChartArea(m_report.chartWidth);
}

// --- switching

void ReportsScreen::switchReport(const ReportUnit &unit)
{
    m_previous = m_current;
    m_current = unit.name();
    // A choice is an index into one report's own list, so it is dropped before another report is
    // drawn.
    m_choice.reset();
    // Has to run before showUnit replaces m_report, because the surface and elements to hide are
    // read from it.
    differentReport();
    m_mainTitle = unit.title(m_diary.titles);
    m_additional = unit.explanation(m_diary.titles);
}

void ReportsScreen::differentReport()
{
    // What the report named by previousReport put on is the report still kept ("archive" has
    // nothing drawn yet, nor kept).
    if (!m_report.surface.isEmpty() && m_report.surface != QLatin1String("activityGridHolder"))
        hide(m_report.surface);   // the grid's container stays, empty
    for (const QString &e : m_report.elements)
        hide(e);
    // Emptied at once, so that nothing of the old report is drawn if the next unit fails to read
    // its data. A second call then finds nothing to hide.
    m_report = ShownReport{};
}

void ReportsScreen::showUnit(const ReportUnit &unit)
{
    // The unit's work comes first: if it throws, neither m_report nor the visible names have
    // changed.
    m_report = unit.show(source());
    if (!m_report.surface.isEmpty())
        show(m_report.surface);
    for (const QString &e : m_report.elements)
        show(e);
}

void ReportsScreen::showReport(const QString &report)
{
    const ReportUnit *unit = reportUnit(report);
    if (!unit)
        return;
    // The grid does not swap one report for another: initGrid looks for records again and sets up
    // the whole screen.
    if (unit->name() == QLatin1String("grid")) {
        initGrid();
        return;
    }
    run([this, unit] {
        if (!unit->offered(m_diary))
            return;
        switchReport(*unit);
        showUnit(*unit);
        emit changed();
    });
}

void ReportsScreen::activityPieChartButtonPressed() { showReport(QStringLiteral("activityPie")); }
void ReportsScreen::symptomPieChartButtonPressed() { showReport(QStringLiteral("symptomPie")); }
void ReportsScreen::energyPieChartButtonPressed() { showReport(QStringLiteral("energyPie")); }
void ReportsScreen::activityBarChartButtonPressed() { showReport(QStringLiteral("activityBar")); }
void ReportsScreen::symptomLineChartButtonPressed() { showReport(QStringLiteral("symptomLine")); }
void ReportsScreen::activityLineChartButtonPressed() { showReport(QStringLiteral("activityLine")); }
void ReportsScreen::commentsPressed() { showReport(QStringLiteral("comments")); }

void ReportsScreen::tidyUp()
{
    if (!m_noData)
        differentReport();
    // Without data differentReport is not run, so the report is emptied here for both cases.
    m_report = ShownReport{};
    m_shown.clear();
    m_mainTitle.clear();
    m_additional.clear();
    emit changed();
}

// --- the grid

void ReportsScreen::initGrid()
{
    run([this] { initGridNow(); });
}

// The grid's work without the guards of run. The constructor calls it directly, so a read error
// there leaves the constructor instead of turning into a message on this screen.
void ReportsScreen::initGridNow()
{
    // The table has to keep a unit named "grid": the pointer is used here, and in selectRecord,
    // without a null test.
    const ReportUnit &grid = *reportUnit(QStringLiteral("grid"));
    switchReport(grid);
    DiaryDatabase &db = m_app.db();
    // One recorded day is enough to go on. With none, the visible list starts anew from the
    // warning, and the title texts switchReport has just set are cleared again. From then on run
    // and the export presses return at once.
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
    // Comes after m_shown is replaced, since a name added to the list earlier would be lost.
    showClosedMenu();
    selectRecord();
    emit changed();
}

void ReportsScreen::selectRecord()
{
    m_current = QStringLiteral("grid");
    showUnit(*reportUnit(m_current));
}

// --- the comments

void ReportsScreen::dateButtonPressed(int index)
{
    const std::vector<DayComment> &list = comments();
    // If the report on show holds no comments the list is empty, and the range test refuses every
    // index. With three comments, 0 to 2 are accepted.
    if (blocked() || index < 0 || index >= int(list.size()))
        return;
    PopupLayer::Popup popup;
    popup.textElement = QStringLiteral("displayComment");
    popup.message = list[std::size_t(index)].comment;
    popup.controls = PopupLayer::Controls::OneButton;
    popup.firstButtonName = QStringLiteral("largeYellowButton");
    popup.firstButtonText = tr("Done");
    popup.coverCloses = false;   // only "Done" closes it; the list stays as it was
    m_app.popups().show(std::move(popup));
}

void ReportsScreen::choicePressed(int index)
{
    const ReportUnit *unit = reportUnit(m_current);
    if (blocked() || !unit || index < 0 || index >= m_report.choices.size())
        return;
    run([this, unit, index] {
        // The same report is drawn again, so switchReport is left out: it would clear the choice
        // just made.
        m_choice = index;
        showUnit(*unit);
        emit changed();
    });
}

void ReportsScreen::calculatedBadgePressed()
{
    if (blocked() || !m_diary.badges || !isShown(QStringLiteral("actualBaseline")))
        return;
    run([this] {
        // The badge's own calculation, over the same records and settings as the archive's.
        DiaryDatabase &db = m_app.db();
        std::optional<int> estimate;
        if (const auto stored = db.estimatedBaselineSetting(m_diary.diaryNumber))
            estimate = encodings::parseInteger(*stored);
        QString words;
        // Tests whether there is an estimate, not its value: a stored 0 goes on to the calculation
        // below.
        if (!estimate) {
            words = tr("This diary has no estimated baseline stored, so no baseline could be worked out "
                       "from its records: it counts as 0%.");
        } else {
            BaselineInput in;
            in.days = baselineDays(db.dayRecordsInStoredOrder(m_diary.diaryNumber));
            in.sleepPerNight = m_diary.sleepPerNight;
            in.estimatedBaseline = *estimate;
            in.minimumDays = 1;
            words = baselineExplanation(baselineFigures(in));
        }
        PopupLayer::Popup popup;
        popup.titleElement = QStringLiteral("baselineExplainedTitle");
        popup.textElement = QStringLiteral("popupText");
        popup.message = words;
        popup.controls = PopupLayer::Controls::Close;
        popup.coverCloses = true;
        m_app.popups().show(std::move(popup));
    });
}

// --- the clinic report

void ReportsScreen::clinicReportPressed()
{
    if (blocked() || m_noData)
        return;
    const SavedClinicReport saved = saveClinicReport(source());
    // An empty file name stands for a failed save. It also picks the failure title below, while
    // the message comes from saveClinicReport in both cases.
    m_lastClinicReport = saved.file;
    PopupLayer::Popup popup;
    popup.textElement = QStringLiteral("popupText");
    popup.titleElement = saved.file.isEmpty() ? QStringLiteral("failureTitle") : QStringLiteral("clinicReportTitle");
    popup.message = saved.message;
    popup.controls = PopupLayer::Controls::Next;
    popup.coverCloses = false;
    m_app.popups().show(std::move(popup));
}

// --- the exports

void ReportsScreen::emailAllPressed()
{
    if (blocked() || m_noData)
        return;
    PopupLayer::Popup popup;
    popup.textElement = QStringLiteral("emailText");
    popup.titleElement = QStringLiteral("emailTitle");
    popup.controls = PopupLayer::Controls::Next;
    // The arrow goes on to the e-mail; the close control beside it is the way back, with nothing
    // sent. A tap beside the pop-up does nothing: it is too easily made by mistake.
    popup.closable = true;
    popup.coverCloses = false;
    // Nothing is read from the diary until the arrow is pressed; confirmPressed then builds the
    // text.
    popup.onNext = [this] { confirmPressed(); };
    m_app.popups().show(std::move(popup));
}

void ReportsScreen::confirmPressed()
{
    QString text;
    // This is reached from the pop-up's arrow and not through run, so it has to catch read errors
    // itself. Returning there keeps the e-mail app from being opened without a text.
    try {
        DiaryDatabase &db = m_app.db();
        const auto saved = db.savedSymptoms(m_diary.diaryNumber);
        // The stored list comes first, even when it is empty; the names held by the screen are
        // used only when the diary has no stored row.
        const QStringList names = saved ? encodings::splitSymptoms(*saved) : m_diary.symptoms;
        text = exports::exportText(m_diary.startDate, names, db.dayRecordsByDay(m_diary.diaryNumber));
    } catch (const StorageError &) {
        m_app.showFailure(said(kReadFailure));
        return;
    }
    if (!m_app.launcher().openUrl(exports::exportEmailUrl(text)))
        m_app.showFailure(said(kComposerFailure));
}

void ReportsScreen::downloadReportPressed()
{
    if (blocked() || m_noData)
        return;
    // The picture is the screen as shown, before the pop-up covers it.
    ScreenCapture *capture = m_app.screenCapture();
    const QImage picture = capture ? capture->capture() : QImage();
    // A null picture covers both a missing capture service and a capture that gave nothing. The
    // library is not asked, so the pop-up gets its arrow at once.
    if (picture.isNull()) {
        showPicturePopup(said(kPictureNotSaved), true);
        return;
    }
    // The pop-up is up before the library is asked, so that an answer that comes at once still
    // finds it to put its arrow on.
    showPicturePopup(said(kPictureSaving), false);
    // The answer may come after the screen is left: it then leaves the pop-ups to the screen shown.
    m_app.photoLibrary().addImage(picture, [this, active = QPointer<QObject>(whileActive())](bool ok) {
        // The QPointer turns null once the object from whileActive() is destroyed, and the screen
        // is then not touched at all.
        if (active)
            onSave(ok);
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
    // The pop-up may be gone or replaced by the time the answer comes. showPicturePopup has to
    // keep this element name: otherwise the answer would be dropped here and the saving pop-up
    // left without a control to close it.
    if (!popups.isOpen() || popups.textElement() != QLatin1String("popupText"))
        return;
    popups.setMessage(ok ? said(kPictureSaved) : said(kPictureNotSaved));
    // A failed save gets the arrow too, so the pop-up can be closed either way.
    popups.setControls(PopupLayer::Controls::Next);
}

// --- badges

QString ReportsScreen::estimatedBadgeState() const
{
    // && is worked out before the ?, so a diary without badges and a badge without a look both
    // give an empty state. The current diary, built without badges, is the first case.
    return m_diary.badges && m_diary.badges->estimated ? m_diary.badges->estimated->state : QString();
}

QString ReportsScreen::estimatedBadgePercent() const
{
    // A missing look shows as "--", which cannot be read as a baseline of 0.
    return m_diary.badges && m_diary.badges->estimated ? m_diary.badges->estimated->percent : QStringLiteral("--");
}

QString ReportsScreen::calculatedBadgeState() const
{
    return m_diary.badges && m_diary.badges->calculated ? m_diary.badges->calculated->state : QString();
}

QString ReportsScreen::calculatedBadgePercent() const
{
    // Each badge is looked up by itself, so one may show its figure while the other shows "--".
    return m_diary.badges && m_diary.badges->calculated ? m_diary.badges->calculated->percent : QStringLiteral("--");
}

} // namespace vaylo
