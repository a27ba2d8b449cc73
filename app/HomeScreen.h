#pragma once

#include "app/ScreenController.h"

#include <QString>

namespace vaylo {

// The home screen: first-run state (create a diary) or continue state (record, baselines, menu).
class HomeScreen : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Entered through the app")
    Q_PROPERTY(bool firstRun READ firstRun CONSTANT)
    Q_PROPERTY(bool offerRestore READ offerRestore CONSTANT)
    Q_PROPERTY(QString mainButtonText READ mainButtonText CONSTANT)
    Q_PROPERTY(bool estimatedKnown READ estimatedKnown CONSTANT)
    Q_PROPERTY(QString estimatedState READ estimatedState CONSTANT)
    Q_PROPERTY(QString estimatedPercent READ estimatedPercent CONSTANT)
    Q_PROPERTY(bool showCalculated READ showCalculated CONSTANT)
    Q_PROPERTY(bool calculatedKnown READ calculatedKnown CONSTANT)
    Q_PROPERTY(QString calculatedState READ calculatedState CONSTANT)
    Q_PROPERTY(QString calculatedPercent READ calculatedPercent CONSTANT)

public:
    explicit HomeScreen(VayloDiary &app);

    QUrl viewUrl() const override;
    static QUrl homeViewUrl();
    std::optional<Destination> ownMenuItem() const override;

    // The main button and the new-diary icon.
    Q_INVOKABLE void mainButtonPressed();
    // "FEEDBACK" and its icon; "USER GUIDE" and its icon.
    Q_INVOKABLE void feedbackPressed();
    Q_INVOKABLE void userGuidePressed();
    // "RESTORE BACKUP" and its icon (first run, with a backup file in the documents folder):
    // the backups screen.
    Q_INVOKABLE void restoreBackupPressed();
    // The calculated baseline badge: a pop-up that says how the badge's value was worked out.
    Q_INVOKABLE void calculatedBadgePressed();

    bool firstRun() const { return m_firstRun; }
    bool offerRestore() const { return m_offerRestore; }
    QString mainButtonText() const;
    bool estimatedKnown() const { return !m_estimatedState.isEmpty(); }
    QString estimatedState() const { return m_estimatedState; }
    QString estimatedPercent() const { return m_estimatedPercent; }
    bool showCalculated() const { return m_showCalculated; }
    bool calculatedKnown() const { return !m_calculatedState.isEmpty(); }
    QString calculatedState() const { return m_calculatedState; }
    QString calculatedPercent() const { return m_calculatedPercent; }

    static QUrl contactPage();
    static QUrl instructionsPage();

private:
    void showDisclaimer();
    void openPage(const QUrl &url);

    bool m_firstRun = true;
    bool m_offerRestore = false;
    bool m_showCalculated = false;
    QString m_estimatedState, m_estimatedPercent, m_calculatedState, m_calculatedPercent;
};

} // namespace vaylo
