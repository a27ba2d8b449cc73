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
    Q_PROPERTY(QString nameOnReports READ nameOnReports NOTIFY changed)
    Q_PROPERTY(int nameMaxLength READ nameMaxLength CONSTANT)
    // The evening reminder (ReminderRow.qml): its switch, its time and what to know about it.
    Q_PROPERTY(bool reminderShown READ reminderShown CONSTANT)
    Q_PROPERTY(bool reminderOn READ reminderOn NOTIFY changed)
    Q_PROPERTY(QString reminderTimeText READ reminderTimeText NOTIFY changed)
    Q_PROPERTY(bool reminderEarlierEnabled READ reminderEarlierEnabled NOTIFY changed)
    Q_PROPERTY(bool reminderLaterEnabled READ reminderLaterEnabled NOTIFY changed)
    Q_PROPERTY(QString reminderNote READ reminderNote CONSTANT)
    // The changes are kept: "Saved" shows as done, unlike the "Save" still to press.
    Q_PROPERTY(bool saved READ saved NOTIFY changed)

public:
    // Where the estimated-baseline track starts on this page.
    static constexpr double baselineTrackStart = 585;
    static constexpr int kNameMaxLength = 60;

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
    // "Name on reports": the text as typed, and the field left (the name is kept in the store).
    Q_INVOKABLE void nameOnReportsEdited(const QString &text);
    Q_INVOKABLE void nameOnReportsLeft();
    // "Backups": the backups screen. Changes not saved still count, as when leaving through the menu.
    Q_INVOKABLE void backupsPressed();
    // "Evening reminder" on or off, and its time half an hour earlier or later; each kept at once.
    Q_INVOKABLE void reminderPressed();
    Q_INVOKABLE void reminderEarlierPressed();
    Q_INVOKABLE void reminderLaterPressed();

    bool energyDomainsOn() const;
    bool lowLightOn() const;
    SnapSlider *baselineSlider() const { return m_baselineSlider; }
    QString saveText() const;
    QStringList languageNames() const;
    int languageIndex() const;
    QString nameOnReports() const { return m_name; }
    int nameMaxLength() const { return kNameMaxLength; }
    bool reminderShown() const;
    bool reminderOn() const;
    QString reminderTimeText() const;
    bool reminderEarlierEnabled() const;
    bool reminderLaterEnabled() const;
    QString reminderNote() const;
    bool saved() const { return m_saved; }

signals:
    void changed();

private:
    void moveReminderTime(int steps);

    SnapSlider *m_baselineSlider;
    bool m_saved = false;   // "Saved" on the button
    QString m_name;
    bool m_nameChanged = false;
    bool storeName();
};

} // namespace vaylo
