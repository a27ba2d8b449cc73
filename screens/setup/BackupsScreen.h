#pragma once

#include "app/ScreenController.h"
#include "storage/Backups.h"

#include <QString>
#include <QTimer>
#include <QVariantList>

#include <vector>

namespace vaylo {

// One backup's button on the backups screen.
struct BackupButton {
    QString file;
    QDateTime createdAt;
    QString label;      // "Backup of 23 March 2024, 11:00"; "Before restoring, 23 March 2024, 12:00"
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
//
// Its file work (reading the list, a backup, a restore) is done off the screen's thread: while it
// runs the buttons do nothing, and once it takes longer than a moment the screen says what it is
// doing (a restore covers the screen with a pop-up that says so, from its start). Files named as
// backups that are not offered are counted in one line, which tells why on a press.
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
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString progressText READ progressText NOTIFY changed)
    Q_PROPERTY(QString skippedText READ skippedText NOTIFY changed)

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
    static QString labelFor(const QDateTime &at, BackupReason reason = BackupReason::Manual);
    // "2 diaries, 31 days recorded", "1 diary, 1 day recorded".
    static QString holdsText(int diaries, int daysRecorded);
    // "2 files in Documents › Vaylo Diary could not be read as backups", "1 file in your backups
    // could not be read as a backup"; empty when every file was read.
    static QString skippedLine(int inDocuments, const QString &documentsName, int inBackups);
    // How long work runs before the screen says what it is doing.
    static constexpr int kProgressAfterMs = 400;

    // The k-th backup (from 0): asks whether to restore it.
    Q_INVOKABLE void backupPressed(int k);
    Q_INVOKABLE void backUpNowPressed();
    Q_INVOKABLE void saveBackupFilePressed();
    // "Back", before a diary exists: the home screen again.
    Q_INVOKABLE void backPressed();
    // The line of files left out: why each one was.
    Q_INVOKABLE void skippedPressed();

    bool hasDiary() const { return m_hasDiary; }
    // Once the list has been read: none to offer.
    bool noBackups() const { return m_listed && m_buttons.empty(); }
    const std::vector<BackupButton> &buttons() const { return m_buttons; }
    QVariantList backupsModel() const;
    // The height of all rows together: the list scrolls when it is taller than its area.
    double listHeight() const;
    double buttonWidth() const { return kButtonWidth; }
    double buttonHeight() const { return kButtonHeight; }
    bool busy() const { return m_busy; }
    // What the work being done is, once it takes longer than a moment; empty otherwise.
    QString progressText() const { return m_progressShown ? m_progress : QString(); }
    QString skippedText() const { return m_skippedText; }
    const std::vector<SkippedFile> &skipped() const { return m_skipped; }

signals:
    void changed();

private:
    void reload();
    void show(const BackupListing &listing);
    void restoreConfirmed(const BackupButton &backup);
    // Marks the screen busy with `what` ("Making your backup") until done() runs.
    void beginWork(const QString &what);
    void endWork();

    bool m_hasDiary = false;
    bool m_busy = false;
    bool m_listed = false;
    bool m_progressShown = false;
    QString m_progress;
    QTimer m_progressTimer;
    std::vector<BackupButton> m_buttons;
    std::vector<SkippedFile> m_skipped;
    QString m_skippedText;
};

} // namespace vaylo
