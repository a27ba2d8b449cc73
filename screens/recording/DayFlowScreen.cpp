#include "screens/recording/DayFlowScreen.h"

#include "app/VayloDiary.h"
#include "storage/DiaryDatabase.h"

#include <QCoreApplication>

#include <algorithm>

namespace vaylo {

namespace {

// What was not saved, and what to do.
QString notSavedText(const char *whatNotSaved)
{
    return QCoreApplication::translate("DayFlowScreen", whatNotSaved) + QStringLiteral(" ")
        + QCoreApplication::translate("DayFlowScreen", "What you entered is still on the page: please press the arrow "
                                                       "again in a moment. If it still cannot be saved, your device may be full.");
}

} // namespace

DayFlowScreen::DayFlowScreen(VayloDiary &app, DayFlow flow) : ScreenController(app), m_flow(std::move(flow))
{
    // Must run first: both the length of the day list and the test for the end of the diary use
    // the day number it leaves in the state.
    m_app.calculateDayNumber();
    const AppState &s = m_app.state;
    // Read from m_flow, since the parameter flow has been moved from by now.
    if (!m_flow.onlyDaysToRecord) {
        m_listState = DayListState::AllDays;
        // A last day of 3 gives the buttons 1, 2 and 3. A last day below 1 gives none, while the
        // list state remains AllDays.
        for (int day = 1; day <= lastDayOffered(s.dayNumber, s.currentDiaryDuration); ++day)
            m_days.push_back(day);
    } else if (diaryPeriodOver(s.dayNumber, s.currentDiaryDuration)) {
        // m_days stays empty here, so dayPressed, which accepts only listed days, refuses every
        // day.
        m_listState = DayListState::DiaryComplete;
    } else {
        m_days = daysToRecord(m_app.db().dayCompletion(s.diaryNumber), s.dayNumber);
        m_listState = m_days.empty() ? DayListState::UpToDate : DayListState::DaysToRecord;
    }
    showClosedMenu();
}

DayFlowScreen::~DayFlowScreen() = default;

QUrl DayFlowScreen::viewUrl() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/VayloDiary/screens/recording/DayFlowView.qml"));
}

void DayFlowScreen::tidyUp()
{
    // The comment box's own connection closes with the box.
    if (m_commentBox)
        m_commentBox->deleteLater();
}

// Retires the page objects that do not belong to `page`, then announces the change. The comment
// box is left out because no page follows it; tidyUp releases it.
void DayFlowScreen::showPage(Page page)
{
    // The page left behind goes once its view has let go of it.
    const auto retire = [](auto &pointer) {
        if (pointer)
            pointer->deleteLater();
        // Cleared at once, because deleteLater leaves the object alive until control returns to
        // the event loop. QML then reads null instead of a page that is about to go.
        pointer = nullptr;
    };
    if (page != Page::Activity)
        retire(m_activity);
    if (page != Page::Symptoms)
        retire(m_symptoms);
    if (page != Page::Energy)
        retire(m_energy);
    m_page = page;
    // Emitted last, so that QML reads the new page name and the new pointers together.
    emit pageChanged();
}

void DayFlowScreen::readFailed()
{
    m_app.showFailure(tr("This day could not be read from your diary just now, so the next page "
                         "cannot open. Nothing has been lost. Please try again in a moment."));
}

void DayFlowScreen::dayPressed(int day)
{
    // The search through m_days matters as much as the page check: a day that was not offered must
    // not get a record.
    if (blocked() || m_page != Page::Days || std::find(m_days.begin(), m_days.end(), day) == m_days.end())
        return;
    AppState &s = m_app.state;
    // Read first: without knowing whether the day has a record, its write could not be right.
    ActivityPage *activity = nullptr;
    try {
        activity = new ActivityPage(m_app.db(), s.diaryNumber, day, this);
        // When dayToCopy finds a day, its label and segments are handed to the new page. Segments
        // that are absent are passed as an empty string.
        if (const auto earlier = dayToCopy(m_app.db().segmentsByDay(s.diaryNumber), day))
            activity->offerSameAs(dayLabel(dateOfDay(s.start_date, *earlier)),
                                  m_app.db().daySegments(s.diaryNumber, *earlier).value_or(QString()));
    } catch (const StorageError &) {
        // If the constructor threw, activity is still null and the delete does nothing. If a later
        // read threw, the finished page is freed here, as m_activity does not hold it yet.
        delete activity;
        readFailed();
        return;
    }
    // The shared state, the menu and the members change only after all the reads have succeeded,
    // so a failed read leaves the day list as it was.
    s.selectedDayNumber = day;
    s.selectedDayHasData = activity->hadRecord();
    m_app.bottomMenu().completelyRemoveMenu();
    m_day = day;
    m_activity = activity;
    // currentDayTitle is used only if the flow asks for it and the chosen day is the current one.
    // Other days get the label counted from the start date.
    m_continueDateTitle = m_flow.currentDayTitleHasTime && day == s.dayNumber
        ? currentDayTitle(s.todays_date)
        : dayLabel(dateOfDay(s.start_date, day));
    showPage(Page::Activity);
}

void DayFlowScreen::nextPressed01()
{
    if (blocked() || m_page != Page::Activity)
        return;
    try {
        m_activity->write();
    } catch (const StorageError &) {
        m_app.showFailure(notSavedText(QT_TRANSLATE_NOOP("DayFlowScreen", "The activity of this day was not saved.")));
        return;
    }
    m_app.state.selectedDayHasData = false;
    if (openSymptoms())
        showPage(Page::Symptoms);
}

bool DayFlowScreen::openSymptoms()
{
    const AppState &s = m_app.state;
    try {
        // When the constructor throws, the assignment never happens, so m_symptoms keeps its value
        // and no half-built page can be shown.
        m_symptoms = new SymptomsPage(m_app.db(), s.diaryNumber, m_day, s.saveSymptoms, this);
    } catch (const StorageError &) {
        readFailed();
        return false;
    }
    return true;
}

void DayFlowScreen::nextPressed02()
{
    if (blocked() || m_page != Page::Symptoms)
        return;
    if (m_symptoms->showSecondGroup())
        return;
    try {
        m_symptoms->write();
    } catch (const StorageError &) {
        m_app.showFailure(notSavedText(QT_TRANSLATE_NOOP("DayFlowScreen", "The symptom scores of this day were not saved.")));
        return;
    }
    // The option as it is now: the settings page may have changed it since set-up.
    if (m_app.state.saveEnergyDomain) {
        if (openEnergy())
            showPage(Page::Energy);
    } else {
        openComments();
    }
}

bool DayFlowScreen::openEnergy()
{
    try {
        m_energy = new EnergyPage(m_app.db(), m_app.state.diaryNumber, m_day, this);
    } catch (const StorageError &) {
        readFailed();
        return false;
    }
    return true;
}

void DayFlowScreen::nextPressedEnergy()
{
    if (blocked() || m_page != Page::Energy)
        return;
    try {
        m_energy->write();
    } catch (const StorageError &) {
        m_app.showFailure(notSavedText(QT_TRANSLATE_NOOP("DayFlowScreen", "The energy split of this day was not saved.")));
        return;
    }
    openComments();
}

void DayFlowScreen::openComments()
{
    // Built before showPage, whose signal makes QML read commentBox.
    m_commentBox = new CommentBox(m_app, this);
    showPage(Page::Comments);
}

void DayFlowScreen::completePressed()
{
    if (blocked() || m_page != Page::Comments)
        return;
    m_app.state.selectedDayHasData = false;
    leaveTo(Operation::Main);
}

QString DayFlowScreen::page() const
{
    switch (m_page) {
    case Page::Days: return QStringLiteral("days");
    case Page::Activity: return QStringLiteral("activity");
    case Page::Symptoms: return QStringLiteral("symptoms");
    case Page::Energy: return QStringLiteral("energy");
    case Page::Comments: return QStringLiteral("comments");
    }
    // Reached only by a value outside the enum. With no default case, a compiler can warn when a
    // new page lacks a name.
    return {};
}

QString DayFlowScreen::listState() const
{
    switch (m_listState) {
    case DayListState::DiaryComplete: return QStringLiteral("diaryComplete");
    case DayListState::UpToDate: return QStringLiteral("upToDate");
    case DayListState::DaysToRecord: return QStringLiteral("daysToRecord");
    case DayListState::AllDays: return QStringLiteral("allDays");
    }
    return {};
}

QString DayFlowScreen::continueText() const
{
    return tr("Days listed below are not yet completed for the current diary. "
              "Please select which you would like to update.");
}

// m_days is filled only in the constructor, which lets the property be CONSTANT.
QVariantList DayFlowScreen::dayButtons() const
{
    QVariantList buttons;
    for (int day : m_days)
        buttons << QVariantMap{{QStringLiteral("day"), day},
                               {QStringLiteral("label"), dayLabel(dateOfDay(m_app.state.start_date, day))}};
    return buttons;
}

} // namespace vaylo
