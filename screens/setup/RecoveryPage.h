#pragma once

#include "app/ScreenController.h"
#include "storage/SetupRecovery.h"

namespace vaylo {

// Asks, once, for what only the lost settings held about the diary that start-up brought back:
// its length, the hours of sleep a night and whether energy domains are recorded. The answers the
// records suggest are chosen already; "Continue Diary" stores them and opens the home screen.
class RecoveryPage : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Entered through the app")
    Q_PROPERTY(int durationSelected READ durationSelected NOTIFY changed)
    Q_PROPERTY(int sleepPerNight READ sleepPerNight NOTIFY changed)
    Q_PROPERTY(bool energyDomainsOn READ energyDomainsOn NOTIFY changed)
    Q_PROPERTY(QString introText READ introText CONSTANT)

public:
    explicit RecoveryPage(VayloDiary &app);

    QUrl viewUrl() const override;

    Q_INVOKABLE void durationPressed(int weeks);
    Q_INVOKABLE void hourPressed(int hours);
    Q_INVOKABLE void energyDomainsPressed();
    // "Continue Diary".
    Q_INVOKABLE void continuePressed();

    int durationSelected() const { return m_answers.weeks; }
    int sleepPerNight() const { return m_answers.sleepPerNight; }
    bool energyDomainsOn() const { return m_answers.energyDomains; }
    QString introText() const;

signals:
    void changed();

private:
    RecoveredSetup m_answers;
};

} // namespace vaylo
