#pragma once

#include "app/ScreenController.h"
#include "app/SnapSlider.h"

#include <QString>

namespace vaylo {

// The settings page: the energy-domains option and the estimated baseline of the current diary.
// Changes count in the app state at once; "Save" stores them and works the calculated baseline
// out again. Left through the bottom menu, or "Backups" for the backups screen.
class SettingsPage : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Entered through the app")
    Q_PROPERTY(bool energyDomainsOn READ energyDomainsOn NOTIFY changed)
    Q_PROPERTY(bool lowLightOn READ lowLightOn NOTIFY changed)
    Q_PROPERTY(vaylo::SnapSlider *baselineSlider READ baselineSlider CONSTANT)
    Q_PROPERTY(QString saveText READ saveText NOTIFY changed)
    // The changes are kept: "Saved" shows as done, unlike the "Save" still to press.
    Q_PROPERTY(bool saved READ saved NOTIFY changed)

public:
    // Where the estimated-baseline track starts on this page.
    static constexpr double baselineTrackStart = 585;

    explicit SettingsPage(VayloDiary &app);

    QUrl viewUrl() const override;
    std::optional<Destination> ownMenuItem() const override { return Destination::Settings; }

    Q_INVOKABLE void energyDomainsPressed();
    // "Low light": switches the theme at once and keeps the choice, without waiting for "Save".
    Q_INVOKABLE void lowLightPressed();
    // "Save".
    Q_INVOKABLE void savePressed();
    // "Backups": the backups screen. Changes not saved still count, as when leaving through the menu.
    Q_INVOKABLE void backupsPressed();

    bool energyDomainsOn() const;
    bool lowLightOn() const;
    SnapSlider *baselineSlider() const { return m_baselineSlider; }
    QString saveText() const { return m_saveText; }
    bool saved() const { return m_saveText == QLatin1String("Saved"); }

signals:
    void changed();

private:
    SnapSlider *m_baselineSlider;
    QString m_saveText = QStringLiteral("Save");
};

} // namespace vaylo
