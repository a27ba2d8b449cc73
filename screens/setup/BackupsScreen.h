#pragma once

#include "app/ScreenController.h"
#include "storage/Backups.h"

#include <QString>
#include <QVariantList>

#include <vector>

namespace vaylo {

// One backup's button on the backups screen.
struct BackupButton {
    QString file;
    QDateTime createdAt;
    QString label;      // "Backup of 23 March 2024, 11:00"
    QString holds;      // "2 diaries, 31 days recorded"
    QString when;       // "23 March 2024, 11:00"
    double y = 0;       // place within the list, design units
};

// The backups screen: every backup there is, newest first, each a button that offers to restore
// it; "Back up now" and "Save backup file". Reached from the settings page, and from the first-run
// home screen when the documents folder holds a backup file (a new device).
//
// With a diary it carries the bottom menu, every item active (settings leads back). Before any
// diary exists it is like the first-run home screen: no menu, and nothing of its own to back
// up, so only the list (of backups that hold a diary) and "Back", which returns to the home screen.
class BackupsScreen : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Entered through the app")
    Q_PROPERTY(bool hasDiary READ hasDiary CONSTANT)
    Q_PROPERTY(bool noBackups READ noBackups NOTIFY changed)
    Q_PROPERTY(QVariantList backupList READ backupsModel NOTIFY changed)
    Q_PROPERTY(double listHeight READ listHeight NOTIFY changed)
    Q_PROPERTY(double buttonWidth READ buttonWidth CONSTANT)
    Q_PROPERTY(double buttonHeight READ buttonHeight CONSTANT)

public:
    // The list's geometry, design units.
    static constexpr double kButtonWidth = 1100;
    static constexpr double kButtonHeight = 160;
    static constexpr double kRowGap = 32;

    explicit BackupsScreen(VayloDiary &app);

    QUrl viewUrl() const override;
    // Every item leads somewhere from here, settings included; nullopt also before a diary
    // exists, when the screen carries no menu at all.
    std::optional<Destination> ownMenuItem() const override { return std::nullopt; }

    // "23 March 2024, 11:00" in local time; "Backup of " and that.
    static QString whenText(const QDateTime &at);
    static QString labelFor(const QDateTime &at);
    // "2 diaries, 31 days recorded", "1 diary, 1 day recorded".
    static QString holdsText(int diaries, int daysRecorded);

    // The k-th backup (from 0): asks whether to restore it.
    Q_INVOKABLE void backupPressed(int k);
    Q_INVOKABLE void backUpNowPressed();
    Q_INVOKABLE void saveBackupFilePressed();
    // "Back", before a diary exists: the home screen again.
    Q_INVOKABLE void backPressed();

    bool hasDiary() const { return m_hasDiary; }
    bool noBackups() const { return m_buttons.empty(); }
    const std::vector<BackupButton> &buttons() const { return m_buttons; }
    QVariantList backupsModel() const;
    // The height of all rows together: the list scrolls when it is taller than its area.
    double listHeight() const;
    double buttonWidth() const { return kButtonWidth; }
    double buttonHeight() const { return kButtonHeight; }

signals:
    void changed();

private:
    void reload();
    void restoreConfirmed(const BackupButton &backup);

    bool m_hasDiary = false;
    std::vector<BackupButton> m_buttons;
};

} // namespace vaylo
