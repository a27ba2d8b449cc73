#include "screens/setup/BackupsScreen.h"
#include "app/DateTexts.h"

#include "app/VayloDiary.h"

#include <QDir>
#include <QFileInfo>

#include <QDir>
#include <QVariantMap>

namespace vaylo {

BackupsScreen::BackupsScreen(VayloDiary &app) : ScreenController(app)
{
    m_app.state.todays_date = m_app.clock().now();
    m_hasDiary = m_app.state.estimatedBaseline != 999;
    reload();
    if (m_hasDiary)
        showClosedMenu();
}

QUrl BackupsScreen::viewUrl() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/VayloDiary/screens/setup/BackupsView.qml"));
}

QString BackupsScreen::whenText(const QDateTime &at)
{
    const QDateTime local = at.toLocalTime();
    return dates::dayMonthYearAtTime(local);
}

QString BackupsScreen::labelFor(const QDateTime &at)
{
    return tr("Backup of %1", "%1 is the date and time the backup was made").arg(whenText(at));
}

QString BackupsScreen::holdsText(int diaries, int daysRecorded)
{
    return tr("%n diary(s)", nullptr, diaries) + QStringLiteral(", ") + tr("%n day(s) recorded", nullptr, daysRecorded);
}

void BackupsScreen::reload()
{
    std::vector<BackupInfo> found;
    try {
        // A daily backup being made just now belongs in the list; it takes a moment at most.
        m_app.backups().waitForDaily();
        found = m_app.backups().all();
    } catch (const StorageError &) {
        // A folder that cannot be read lists nothing; the note says there is no backup.
    }
    m_buttons.clear();
    double y = 0;
    for (const BackupInfo &b : found) {
        // Before any diary exists, a backup without one has nothing to bring back: this
        // device's own backups of its empty start would only hide the file brought along.
        if (!m_hasDiary && b.diaries == 0)
            continue;
        // A file in the documents folder says so, so that it is told apart from the app's own copy
        // made in the same minute.
        const bool inDocuments = QFileInfo(b.file).absolutePath() == QDir(m_app.paths().documentsFolder()).absolutePath();
        const QString holds = holdsText(b.diaries, b.daysRecorded) +
                              (inDocuments ? QStringLiteral(", ") + tr("a file in your documents") : QString());
        m_buttons.push_back({b.file, b.createdAt, labelFor(b.createdAt), holds, whenText(b.createdAt), y});
        y += kButtonHeight + kRowGap;
    }
    emit changed();
}

QVariantList BackupsScreen::backupsModel() const
{
    QVariantList list;
    for (const BackupButton &b : m_buttons)
        list << QVariantMap{{QStringLiteral("label"), b.label}, {QStringLiteral("holds"), b.holds},
                            {QStringLiteral("y"), b.y}};
    return list;
}

double BackupsScreen::listHeight() const
{
    if (m_buttons.empty())
        return 0;
    return m_buttons.size() * kButtonHeight + (m_buttons.size() - 1) * kRowGap;
}

void BackupsScreen::backupPressed(int k)
{
    if (blocked() || k < 0 || k >= static_cast<int>(m_buttons.size()))
        return;
    const BackupButton backup = m_buttons[k];
    PopupLayer::Popup popup;
    popup.titleElement = QStringLiteral("restoreTitle");
    popup.textElement = QStringLiteral("restoreText");
    popup.message = m_hasDiary
        ? tr("Your diaries will be as they were on %1: %2. "
             "What you have now is kept as a backup first, so you can come back to it.\n\n"
             "Press Restore to go back to this backup, or Keep current to leave everything as it is.")
              .arg(backup.when, backup.holds)
        : tr("Your diary will continue from this backup of %1: %2.\n\n"
             "Press Restore to continue from it, or Keep current to leave this device as it is.")
              .arg(backup.when, backup.holds);
    popup.controls = PopupLayer::Controls::TwoButtons;
    popup.coverCloses = false;   // a choice must be made, one way or the other
    popup.firstButtonName = QStringLiteral("confirmRestore");
    popup.firstButtonText = tr("Restore");
    popup.secondButtonName = QStringLiteral("keepCurrent");
    popup.secondButtonText = tr("Keep current");
    popup.onFirst = [this, backup] { restoreConfirmed(backup); };
    m_app.popups().show(std::move(popup));
}

void BackupsScreen::restoreConfirmed(const BackupButton &backup)
{
    try {
        m_app.backups().restore(backup.file);
    } catch (const BackupRefused &refused) {
        m_app.showFailure(QString::fromUtf8(refused.what()));
        return;
    } catch (const StorageError &) {
        m_app.showFailure(tr("This backup could not be restored. Nothing was changed: your diary is "
                             "as it was. Please make sure your device has some free space, then try again."));
        return;
    }
    VayloDiary &app = m_app;
    const bool hadDiary = m_hasDiary;
    leaveTo(Operation::Main);
    // The disclaimer, when the restored diary has not yet dismissed it, comes first.
    if (app.popups().isOpen())
        return;
    PopupLayer::Popup popup;
    popup.titleElement = QStringLiteral("restoredTitle");
    popup.textElement = QStringLiteral("restoredText");
    popup.message = hadDiary
        ? tr("Your diary is as it was on %1. What you had before is kept in your backups.").arg(backup.when)
        : tr("Your diary is as it was on %1. Press Continue Diary to go on with it.").arg(backup.when);
    popup.controls = PopupLayer::Controls::Close;
    popup.coverCloses = true;
    app.popups().show(std::move(popup));
}

void BackupsScreen::backUpNowPressed()
{
    if (blocked() || !m_hasDiary)
        return;
    try {
        m_app.backups().backUpNow();
    } catch (const StorageError &) {
        m_app.showFailure(tr("No backup could be made just now. Your diary is as it was. "
                             "Please make sure your device has some free space, then press Back up now again."));
        return;
    }
    reload();
}

void BackupsScreen::saveBackupFilePressed()
{
    if (blocked() || !m_hasDiary)
        return;
    QString file;
    try {
        file = m_app.backups().saveBackupFile();
    } catch (const StorageError &) {
        m_app.showFailure(tr("Your backup file could not be saved. Your diary is as it was. "
                             "Please make sure your device has some free space, then press Save backup file again."));
        return;
    }
    // The documents folder's files are listed too.
    reload();
    PopupLayer::Popup popup;
    popup.titleElement = QStringLiteral("backupFileTitle");
    popup.textElement = QStringLiteral("backupFileText");
    popup.message = tr("You find it here:\n%1\n\n"
                       "Keep a copy somewhere safe, such as another device. On a new device, put it in "
                       "the folder Vaylo Diary in your documents, open the app and press RESTORE BACKUP.")
                        .arg(QDir::toNativeSeparators(file));
    popup.controls = PopupLayer::Controls::Close;
    popup.coverCloses = true;
    m_app.popups().show(std::move(popup));
}

void BackupsScreen::backPressed()
{
    if (blocked() || m_hasDiary)
        return;
    leaveTo(Operation::Main);
}

} // namespace vaylo
