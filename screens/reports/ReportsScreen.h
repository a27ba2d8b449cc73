#pragma once

#include "app/ScreenController.h"
#include "platform/DrawingSurface.h"
#include "screens/reports/ReportUnit.h"
#include "screens/reports/ReportedDiary.h"
#include "screens/reports/charts/ActivityCharts.h"
#include "screens/reports/charts/ActivityGrid.h"
#include "screens/reports/charts/PieChart.h"
#include "screens/reports/charts/SymptomLineChart.h"
#include "storage/DiaryDatabase.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <vector>

namespace vaylo {

// The reports screen: one report at a time beside the column of report buttons, the activity
// grid on entry, the three exports. The same controller shows the current diary (the reports item
// of the menu) and an archived diary (the archive): only the ReportedDiary differs. The reports
// themselves are the units of the report table; the screen switches between them and sets the
// titles.
//
// What is on screen is a list of element names (shownElements): each report adds its elements
// when it is drawn and differentReport takes them away again, so exactly one report is shown.
class ReportsScreen : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Entered through the app")
    Q_PROPERTY(QString currentReport READ currentReport NOTIFY changed)
    Q_PROPERTY(QString previousReport READ previousReport NOTIFY changed)
    Q_PROPERTY(bool noData READ noData NOTIFY changed)
    Q_PROPERTY(QStringList shownElements READ shownElements NOTIFY changed)
    // The same as a map from element name to true, for the view's bindings.
    Q_PROPERTY(QVariantMap shown READ shownMap NOTIFY changed)
    Q_PROPERTY(QString titleElement READ titleElement CONSTANT)
    Q_PROPERTY(QString mainTitle READ mainTitle NOTIFY changed)
    Q_PROPERTY(QString reportsAdditional READ reportsAdditional NOTIFY changed)
    Q_PROPERTY(QString titleDate READ titleDate CONSTANT)
    Q_PROPERTY(bool energyButtonShown READ energyButtonShown CONSTANT)
    Q_PROPERTY(vaylo::Drawing gridDrawing READ gridDrawing NOTIFY changed)
    Q_PROPERTY(vaylo::Drawing activityPieDrawing READ activityPieDrawing NOTIFY changed)
    Q_PROPERTY(vaylo::Drawing pieDrawing READ pieDrawing NOTIFY changed)
    Q_PROPERTY(vaylo::Drawing barDrawing READ barDrawing NOTIFY changed)
    Q_PROPERTY(vaylo::Drawing lineDrawing READ lineDrawing NOTIFY changed)
    // A report that needs no surface of its own draws on this one, at reportArea.
    Q_PROPERTY(vaylo::Drawing reportDrawing READ reportDrawing NOTIFY changed)
    Q_PROPERTY(QRectF reportArea READ reportArea NOTIFY changed)
    // The report buttons in their column: {name (the element), text, report}, for the reports
    // the diary offers.
    Q_PROPERTY(QVariantList reportButtons READ reportButtons CONSTANT)
    Q_PROPERTY(double gridHeight READ gridHeight NOTIFY changed)
    Q_PROPERTY(double chartWidth READ chartWidth NOTIFY changed)
    Q_PROPERTY(QVariantList pieLabels READ pieLabels NOTIFY changed)
    // Where the list of names beside a pie ends: a list longer than the report area scrolls.
    Q_PROPERTY(double pieListBottom READ pieListBottom NOTIFY changed)
    Q_PROPERTY(QVariantList dateButtons READ dateButtons NOTIFY changed)
    // The buttons of the report on show that choose among its own views.
    Q_PROPERTY(QVariantList choiceButtons READ choiceButtons NOTIFY changed)
    Q_PROPERTY(QString chartText READ chartText NOTIFY changed)
    Q_PROPERTY(QString estimatedBadgeState READ estimatedBadgeState CONSTANT)
    Q_PROPERTY(QString estimatedBadgePercent READ estimatedBadgePercent CONSTANT)
    Q_PROPERTY(QString calculatedBadgeState READ calculatedBadgeState CONSTANT)
    Q_PROPERTY(QString calculatedBadgePercent READ calculatedBadgePercent CONSTANT)
    Q_PROPERTY(double badgeDiscSize READ badgeDiscSize CONSTANT)
    Q_PROPERTY(double badgeLeastDiscSize READ badgeLeastDiscSize CONSTANT)
    Q_PROPERTY(double badgeWidth READ badgeWidth CONSTANT)
    // Where the chart backgrounds put their axes: the design of the charts, in container units.
    Q_PROPERTY(double barBaseLine READ barBaseLine CONSTANT)
    Q_PROPERTY(double lineBaseLine READ lineBaseLine CONSTANT)
    Q_PROPERTY(double chartLeft READ chartLeft CONSTANT)
    Q_PROPERTY(double lineContainerTop READ lineContainerTop CONSTANT)
    // Where the view places things: the report area, the grid's surface and its dates, the line
    // charts' keys (below their day numbers) and how far the line charts' content reaches down.
    Q_PROPERTY(double areaWidth READ areaWidth CONSTANT)
    Q_PROPERTY(double areaBottom READ areaBottom CONSTANT)
    Q_PROPERTY(double gridWidth READ gridWidth CONSTANT)
    Q_PROPERTY(double gridDateOffset READ gridDateOffset CONSTANT)
    Q_PROPERTY(double lineKeyTop READ lineKeyTop CONSTANT)
    // Where the pies' surfaces stand on the screen: round the pie, its outline included.
    Q_PROPERTY(QRectF pieArea READ pieArea CONSTANT)
    // Where the bar and line charts' surfaces stand in their containers: round the bars or
    // lines, their day numbers and the symptom legend, not over the whole container.
    Q_PROPERTY(QRectF barArea READ barArea NOTIFY changed)
    Q_PROPERTY(QRectF lineArea READ lineArea NOTIFY changed)
    // In a narrow window, a chart that scrolls sideways keeps its plot on its surface (this
    // drawing, at narrowArea) and its key ({text, colour, line, name}) and sentences below it.
    Q_PROPERTY(vaylo::Drawing narrowDrawing READ narrowDrawing NOTIFY changed)
    Q_PROPERTY(QRectF narrowArea READ narrowArea NOTIFY changed)
    Q_PROPERTY(QVariantList chartKey READ chartKey NOTIFY changed)
    Q_PROPERTY(QStringList chartSentences READ chartSentences NOTIFY changed)

public:
    ReportsScreen(VayloDiary &app, ReportedDiary diary);

    // The screen of an archived diary, for the archive to enter with m_app.enterScreen(...).
    static std::function<std::unique_ptr<ScreenController>(VayloDiary &)>
    archivedFactory(int diaryNumber, const QDate &startDate, std::optional<ReportBadges> badges = std::nullopt);

    QUrl viewUrl() const override;
    bool viewKeptBetweenVisits() const override { return true; }
    std::optional<Destination> ownMenuItem() const override { return m_diary.ownMenuItem; }
    Operation menuRoute(Destination d) const override;
    // Leaving: the report on show, then the title block, the grid container and every button.
    void tidyUp() override;

    // The report buttons. Each switches the report (previousReport, currentReport,
    // differentReport, the titles) and draws its report from fresh data. They do nothing while a
    // pop-up is open. showReport takes the report's name; the others are its buttons by name.
    Q_INVOKABLE void showReport(const QString &report);
    Q_INVOKABLE void initGrid();
    Q_INVOKABLE void activityPieChartButtonPressed();
    Q_INVOKABLE void symptomPieChartButtonPressed();
    Q_INVOKABLE void energyPieChartButtonPressed();
    Q_INVOKABLE void activityBarChartButtonPressed();
    Q_INVOKABLE void symptomLineChartButtonPressed();
    Q_INVOKABLE void activityLineChartButtonPressed();
    Q_INVOKABLE void commentsPressed();
    // A comment date button, by its place in dateButtons: the comment in a pop-up with "Done".
    Q_INVOKABLE void dateButtonPressed(int index);
    // One of the report's own choice buttons, by its place in choiceButtons: the report drawn
    // again from fresh data with that choice.
    Q_INVOKABLE void choicePressed(int index);
    // An archived diary's calculated baseline badge: a pop-up that says how its value was worked
    // out from the diary's records.
    Q_INVOKABLE void calculatedBadgePressed();
    // The exports: the e-mail confirmation, the picture of the screen, and the clinic report (a
    // PDF in the documents folder, opened in the system's viewer, its place told in a pop-up).
    Q_INVOKABLE void emailAllPressed();
    Q_INVOKABLE void downloadReportPressed();
    Q_INVOKABLE void clinicReportPressed();

    // Removes what the report named by previousReport put on the screen.
    void differentReport();

    QString currentReport() const { return m_current; }
    QString previousReport() const { return m_previous; }
    bool noData() const { return m_noData; }
    QStringList shownElements() const { return m_shown; }
    bool isShown(const QString &element) const { return m_shown.contains(element); }
    QVariantMap shownMap() const;
    QString titleElement() const { return m_diary.titleElement; }
    QString mainTitle() const { return m_mainTitle; }
    QString reportsAdditional() const { return m_additional; }
    QString titleDate() const { return m_diary.titleDate; }
    bool energyButtonShown() const { return m_diary.energyButton; }
    Drawing gridDrawing() const { return drawingOn(QStringLiteral("activityGridHolder")); }
    Drawing activityPieDrawing() const { return drawingOn(QStringLiteral("activityPieSurface")); }
    Drawing pieDrawing() const { return drawingOn(QStringLiteral("pieSurface")); }
    Drawing barDrawing() const { return drawingOn(QStringLiteral("acExBarHolder")); }
    Drawing lineDrawing() const { return drawingOn(QStringLiteral("symptomLineGraphHolder")); }
    Drawing reportDrawing() const { return drawingOn(QStringLiteral("reportSurface")); }
    QRectF reportArea() const { return m_report.area; }
    Drawing narrowDrawing() const { return m_report.narrowDrawing.isEmpty() ? m_report.drawing : m_report.narrowDrawing; }
    QRectF narrowArea() const { return m_report.narrowDrawing.isEmpty() ? m_report.area : m_report.narrowArea; }
    QVariantList chartKey() const { return m_report.keyEntries; }
    QStringList chartSentences() const { return m_report.sentences; }
    QVariantList reportButtons() const;
    double gridHeight() const;
    double chartWidth() const { return m_report.chartWidth; }
    QVariantList pieLabels() const { return m_report.pieLabels; }
    double pieListBottom() const { return m_report.pieListBottom; }
    // The day numbers drawn along the bottom of the chart on show: {x (their centre), y, text}.
    QVariantList axisLabels() const { return m_report.axisLabels; }
    QVariantList dateButtons() const { return m_report.dateButtons; }
    QVariantList choiceButtons() const { return m_report.choices; }
    QString chartText() const { return m_report.text.join(u'\n'); }
    QString estimatedBadgeState() const;
    QString estimatedBadgePercent() const;
    QString calculatedBadgeState() const;
    QString calculatedBadgePercent() const;
    double badgeDiscSize() const { return ReportBadges::kDiscSize; }
    double badgeLeastDiscSize() const { return ReportBadges::kLeastDiscSize; }
    double badgeWidth() const { return ReportBadges::kWidth; }
    double barBaseLine() const { return charts::kBarBaseLine; }
    double lineBaseLine() const { return charts::kLineOrigin.y(); }
    double chartLeft() const { return charts::kLineOrigin.x(); }
    double lineContainerTop() const { return kLineContainerTop; }
    static double areaWidth() { return kReportAreaWidth; }
    static double areaBottom() { return vaylo::kReportAreaBottom; }
    static double gridWidth() { return charts::kGridWidth; }
    static double gridDateOffset() { return charts::kGridDateOffset; }
    static double lineKeyTop() { return charts::LegendLayout{}.first.y(); }
    static QRectF pieArea() { return vaylo::pieArea(); }
    QRectF barArea() const;
    QRectF lineArea() const;

    // What was drawn last, for tests and text alternatives: empty when another report is shown.
    const ReportedDiary &diary() const { return m_diary; }
    // The last day the grid and the day-by-day charts give a place to.
    int lastChartDay() const { return source().lastChartDay(); }
    const charts::ActivityGrid &grid() const;
    const charts::PieChart &pieChart() const;
    const charts::BarChart &barChart() const;
    const charts::ActivityLineChart &activityLineChart() const;
    const charts::SymptomLineChart &symptomLineChart() const;
    const std::vector<DayComment> &comments() const;
    // Where the last clinic report was written; empty before the first or when it failed.
    QString lastClinicReport() const { return m_lastClinicReport; }

    // The report area beside the buttons, in screen units; charts wider than it scroll.
    static constexpr double kReportAreaWidth = vaylo::kReportAreaWidth;
    // The line container stands this far above the screen's top, so that a legend of sixteen
    // symptoms (four rows) stays clear of the menu bar.
    static constexpr double kLineContainerTop = -70;

signals:
    void changed();

private:
    ReportSource source() const { return ReportSource{m_app, m_diary, m_choice}; }
    void initGridNow();
    void selectRecord();
    void switchReport(const ReportUnit &unit);
    void showUnit(const ReportUnit &unit);
    void show(const QString &element);
    void hide(const QString &element);
    Drawing drawingOn(const QString &surface) const;
    template <typename T>
    const T &shownData() const;
    void confirmPressed();
    void onSave(bool ok);
    void showPicturePopup(const QString &message, bool done);
    // Runs a report button's work; a database that cannot be read gets a failure pop-up.
    void run(const std::function<void()> &work);
    QStringList buttonElements() const;

    ReportedDiary m_diary;
    QString m_current;
    QString m_previous;
    bool m_noData = false;
    QStringList m_shown;
    QString m_mainTitle;
    QString m_additional;
    ShownReport m_report;   // the report on show
    std::optional<int> m_choice;   // of the report on show; none when it opens
    QString m_lastClinicReport;
};

} // namespace vaylo
