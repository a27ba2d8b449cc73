#pragma once

#include "app/ScreenController.h"
#include "screens/recording/ActivityPage.h"
#include "screens/recording/CommentBox.h"
#include "screens/recording/DayFlow.h"
#include "screens/recording/EnergyPage.h"
#include "screens/recording/SymptomsPage.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVariantList>

namespace vaylo {

// The recording screen and the editing screen: a day list, then the forward-only flow of one day
// (activity, symptoms, energy domains when the diary uses them, comments) that ends on the home
// screen. The two screens differ only by their DayFlow.
class DayFlowScreen : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Entered through the app")
    // "days", "activity", "symptoms", "energy" or "comments".
    Q_PROPERTY(QString page READ page NOTIFY pageChanged)
    // The day list: "diaryComplete", "upToDate", "daysToRecord" or "allDays".
    Q_PROPERTY(QString listState READ listState CONSTANT)
    Q_PROPERTY(QString listTitleElement READ listTitleElement CONSTANT)
    // The day list is the days still to record (the recording screen's), not every day so far.
    Q_PROPERTY(bool listOfDaysToRecord READ listOfDaysToRecord CONSTANT)
    Q_PROPERTY(QString continueText READ continueText CONSTANT)
    // One entry per day button, in day order: {"day": k, "label": "Tuesday March 4"}.
    Q_PROPERTY(QVariantList dayButtons READ dayButtons CONSTANT)
    // The chosen day's title, shown on every page of its flow.
    Q_PROPERTY(QString titleDate READ titleDate NOTIFY pageChanged)
    Q_PROPERTY(vaylo::ActivityPage *activity READ activity NOTIFY pageChanged)
    Q_PROPERTY(vaylo::SymptomsPage *symptoms READ symptoms NOTIFY pageChanged)
    Q_PROPERTY(vaylo::EnergyPage *energy READ energy NOTIFY pageChanged)
    Q_PROPERTY(vaylo::CommentBox *commentBox READ commentBox NOTIFY pageChanged)
    Q_PROPERTY(QString finishText READ finishText CONSTANT)

public:
    enum class Page { Days, Activity, Symptoms, Energy, Comments };

    // Works out the day number and, on the recording screen, which days are still to record.
    DayFlowScreen(VayloDiary &app, DayFlow flow);
    ~DayFlowScreen() override;

    QUrl viewUrl() const override;
    std::optional<Destination> ownMenuItem() const override { return m_flow.ownItem; }
    void tidyUp() override;

    // A day button: the menu goes, and the activity page of that day opens.
    Q_INVOKABLE void dayPressed(int day);
    // The activity page's next arrow: writes the day record, then the symptoms page.
    Q_INVOKABLE void nextPressed01();
    // The symptoms page's next arrow: the second group, or writes the scores and goes on.
    Q_INVOKABLE void nextPressed02();
    // The energy domains page's next arrow: writes the split, then the comments page.
    Q_INVOKABLE void nextPressedEnergy();
    // "Complete" / "Finished": back to the home screen; the comment is not written.
    Q_INVOKABLE void completePressed();

    Page currentPage() const { return m_page; }
    QString page() const;
    DayListState dayListState() const { return m_listState; }
    QString listState() const;
    QString listTitleElement() const { return m_flow.listTitleElement; }
    bool listOfDaysToRecord() const { return m_flow.onlyDaysToRecord; }
    QString continueText() const;
    QVariantList dayButtons() const;
    const std::vector<int> &offeredDays() const { return m_days; }
    QString titleDate() const { return m_continueDateTitle; }
    ActivityPage *activity() const { return m_activity; }
    SymptomsPage *symptoms() const { return m_symptoms; }
    EnergyPage *energy() const { return m_energy; }
    CommentBox *commentBox() const { return m_commentBox; }
    QString finishText() const { return QCoreApplication::translate("DayFlow", m_flow.finishText); }

signals:
    void pageChanged();

private:
    void showPage(Page page);
    // Builds the page that follows the symptoms page, or the comments page.
    bool openSymptoms();
    bool openEnergy();
    void openComments();
    void readFailed();

    DayFlow m_flow;
    DayListState m_listState = DayListState::DaysToRecord;
    std::vector<int> m_days;
    Page m_page = Page::Days;
    int m_day = 0;
    QString m_continueDateTitle;
    QPointer<ActivityPage> m_activity;
    QPointer<SymptomsPage> m_symptoms;
    QPointer<EnergyPage> m_energy;
    QPointer<CommentBox> m_commentBox;
};

} // namespace vaylo
