#pragma once

#include "app/AppState.h"
#include "app/ScreenController.h"
#include "app/SnapSlider.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace vaylo {

// The set-up wizard of a new diary, in two pages. Page 1: the diary's length and its symptoms.
// Page 2: the energy-domains option, the sleep hours and the estimated baseline; "All Done"
// stores the set-up, backs it up and enters the home screen. No menu. Entered from New Diary
// while a diary is set up, the wizard begins the next diary only at "All Done": until then
// nothing is stored, and page 1's "Cancel" goes back to the current diary as it was. The first
// set-up, and the one after a deleted diary, have nothing to go back to and no "Cancel".
class SetupWizard : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Entered through the app")
    Q_PROPERTY(int page READ page NOTIFY pageChanged)
    Q_PROPERTY(bool canCancel READ canCancel CONSTANT)

    // Page 1.
    Q_PROPERTY(int durationSelected READ durationSelected NOTIFY changed)
    Q_PROPERTY(QStringList symptomNames READ symptomNames CONSTANT)
    Q_PROPERTY(QStringList symptomStates READ symptomStates NOTIFY changed)
    Q_PROPERTY(QStringList ownTexts READ ownTexts NOTIFY changed)
    Q_PROPERTY(QStringList ownStates READ ownStates NOTIFY changed)
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT)
    Q_PROPERTY(int ownSymptomMaxLength READ ownSymptomMaxLength CONSTANT)
    Q_PROPERTY(int addMorePressedCount READ addMorePressedCount NOTIFY changed)
    Q_PROPERTY(QString addMoreText READ addMoreText NOTIFY changed)

    // Page 2.
    Q_PROPERTY(bool energyDomainsOn READ energyDomainsOn NOTIFY changed)
    Q_PROPERTY(int sleepPerNight READ sleepPerNight NOTIFY changed)
    Q_PROPERTY(vaylo::SnapSlider *baselineSlider READ baselineSlider CONSTANT)

public:
    static constexpr int ownFieldCount = 8;
    static constexpr int maxOwnSymptomLength = 40;
    // Where the estimated-baseline track starts on the second page.
    static constexpr double baselineTrackStart = 475;

    explicit SetupWizard(VayloDiary &app);

    QUrl viewUrl() const override;

    // --- page 1
    // The length buttons: 2, 3 or 4 weeks.
    Q_INVOKABLE void durationPressed(int weeks);
    // symptom1 .. symptom8; the two fixed ones do nothing.
    Q_INVOKABLE void symptomPressed(int n);
    // Own-symptom field k (1..8, symptom9 .. symptom16).
    Q_INVOKABLE void ownFocusGained(int k);
    Q_INVOKABLE void ownFocusLost(int k);
    Q_INVOKABLE void ownTextEdited(int k, const QString &text);
    Q_INVOKABLE void addMorePressed();
    // "Save and Continue".
    Q_INVOKABLE void nextPagePressed();
    // "Cancel" (only while a current diary is there to go back to): its home screen, with the
    // app state as it was when the wizard was entered; nothing was stored.
    Q_INVOKABLE void cancelPressed();

    // --- page 2
    Q_INVOKABLE void energyDomainsPressed();
    Q_INVOKABLE void hourPressed(int hours);
    // "All Done".
    Q_INVOKABLE void donePressed();

    int page() const { return m_page; }
    bool canCancel() const { return m_nextDiary; }
    int durationSelected() const { return m_durationSelected; }
    QStringList symptomNames() const;
    QStringList symptomStates() const;
    QStringList ownTexts() const;
    QStringList ownStates() const;
    QString placeholder() const;
    int ownSymptomMaxLength() const { return maxOwnSymptomLength; }
    int addMorePressedCount() const { return m_addMorePressedCount; }
    QString addMoreText() const;
    bool energyDomainsOn() const;
    int sleepPerNight() const;
    SnapSlider *baselineSlider() const { return m_baselineSlider; }

    // An own symptom's name as the field takes it: no commas (the stored list is comma-joined)
    // and no line breaks, at most maxOwnSymptomLength characters.
    static QString acceptedSymptomName(const QString &typed);

signals:
    void pageChanged();
    void changed();

private:
    bool ownFieldCounts(int index) const;
    void showError(const QString &textElement);
    void storeSetUp();
    // The number the new diary takes, or nullopt (the user told) when none can be given.
    std::optional<int> numberOrTell();

    // Begun from New Diary: a diary is set up, and the new one follows it at "All Done".
    bool m_nextDiary = false;
    // The app state when the wizard was entered, which "Cancel" puts back.
    AppState m_stateBefore;
    int m_page = 1;
    int m_durationSelected = 0;
    std::array<QString, ownFieldCount> m_ownText;
    std::array<bool, ownFieldCount> m_ownSelected{};
    int m_addMorePressedCount = 0;
    SnapSlider *m_baselineSlider;
};

} // namespace vaylo
