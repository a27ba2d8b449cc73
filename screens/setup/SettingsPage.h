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
    // "Language": the device's, then English, Deutsch, Français, Español (each in itself); the
    // chosen one's index.
    Q_PROPERTY(QStringList languageNames READ languageNames NOTIFY changed)
    Q_PROPERTY(int languageIndex READ languageIndex NOTIFY changed)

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
    // A language of languageNames: the diary speaks it at once, and from the next start too.
    Q_INVOKABLE void languagePressed(int index);
    // "Backups": the backups screen. Changes not saved still count, as when leaving through the menu.
    Q_INVOKABLE void backupsPressed();

    bool energyDomainsOn() const;
    bool lowLightOn() const;
    SnapSlider *baselineSlider() const { return m_baselineSlider; }
    QString saveText() const;
    QStringList languageNames() const;
    int languageIndex() const;

signals:
    void changed();

private:
    SnapSlider *m_baselineSlider;
    bool m_saved = false;   // "Saved" on the button
};

} // namespace vaylo
