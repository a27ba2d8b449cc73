/*
 * Lists the backups with what each one holds, and from there restores one, makes a new one or
 * saves one as a file. The slow work is handed to DiaryBackups: beginWork marks the screen busy,
 * and the callback that comes back calls endWork before it touches the list or shows a result.
 * While m_busy is set, no restore or new backup can be started. The callbacks reach the screen
 * through a QPointer, because it may be gone by then, and use the app itself for pop-ups and for
 * changing screens. Whether a diary exists is settled in the constructor and decides the wording,
 * the backups listed and the buttons that act.
 */
#include "screens/setup/BackupsScreen.h"
#include "app/DateTexts.h"

#include "app/VayloDiary.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QVariantMap>

#include <algorithm>

namespace vaylo {

BackupsScreen::BackupsScreen(VayloDiary &app) : ScreenController(app)
{
    // The timer has to be set up before reload() below, which starts it through beginWork. Being
    // single-shot, it fires at most once for each start.
    m_progressTimer.setSingleShot(true);
    m_progressTimer.setInterval(kProgressAfterMs);
    connect(&m_progressTimer, &QTimer::timeout, this, [this] {
        // A timeout that comes after the work has ended must not bring the progress line back.
        if (!m_busy)
            return;
        m_progressShown = true;
        emit changed();
    });
    m_app.state.todays_date = m_app.clock().now();
    // A baseline of 999 counts as having no diary. This must be known before reload(), since
    // show() leaves out backups by it, and nothing later in this class sets it again.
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

QString BackupsScreen::labelFor(const QDateTime &at, BackupReason reason)
{
    // The state a restore replaced is told apart, to be found again.
    if (reason == BackupReason::BeforeRestore)
        return tr("Before restoring, %1", "%1 is the date and time of the state a restore replaced").arg(whenText(at));
    return tr("Backup of %1", "%1 is the date and time the backup was made").arg(whenText(at));
}

// Builds the sentence from parts, because one tr() call can inflect for only one number. With 2
// files in the documents and 1 in the backups, the places are worded with 2 and 1, and the total
// of 3 chooses the form of the ending. With no files at all the text is empty.
QString BackupsScreen::skippedLine(int inDocuments, const QString &documentsName, int inBackups)
{
    const int total = inDocuments + inBackups;
    if (total == 0)
        return {};
    // "2 files in Documents › Vaylo Diary and 1 in your backups could not be read as backups."
    QString where;
    if (inDocuments > 0 && inBackups > 0)
        where = tr("%n file(s) in %1", nullptr, inDocuments).arg(documentsName) + QStringLiteral(" ")
                + tr("and %n in your backups", nullptr, inBackups);
    else if (inDocuments > 0)
        where = tr("%n file(s) in %1", nullptr, inDocuments).arg(documentsName);
    else
        where = tr("%n file(s) in your backups", nullptr, inBackups);
    return where + QStringLiteral(" ") + tr("could not be read as %n backup(s)", "the end of: 2 files in ... could not be read as backups", total);
}

// Stores the progress text at once but leaves it unshown until the timer fires, so work that ends
// within kProgressAfterMs doesn't make a line flash up. Starting a timer that already runs begins
// its wait again, so each piece of work gets the full delay.
void BackupsScreen::beginWork(const QString &what)
{
    m_busy = true;
    m_progress = what;
    m_progressShown = false;
    m_progressTimer.start();
    emit changed();
}

void BackupsScreen::endWork()
{
    m_busy = false;
    m_progressShown = false;
    m_progressTimer.stop();
    emit changed();
}

QString BackupsScreen::holdsText(int diaries, int daysRecorded)
{
    return tr("%n diary(s)", nullptr, diaries) + QStringLiteral(", ") + tr("%n day(s) recorded", nullptr, daysRecorded);
}

void BackupsScreen::reload()
{
    // Every file is read and checked on the worker; a daily backup being made just now is
    // waited for there, so that it belongs in the list.
    beginWork(tr("Looking at your backups…"));
    // Shared between the two callbacks below: the worker fills the listing and the later one reads
    // it. It therefore outlives the screen if that is closed meanwhile. If survey() throws, the
    // assignment never happens and the listing stays empty.
    auto listing = std::make_shared<BackupListing>();
    DiaryBackups &backups = m_app.backups();
    QPointer<BackupsScreen> self(this);
    backups.runOffThread([&backups, listing] { *listing = backups.survey(); },
                         [self, listing](std::exception_ptr) {
                             // A folder that cannot be read lists nothing; the note says there is no backup.
                             if (!self)
                                 return;
                             // Ends the busy state before the list is filled, so that the buttons
                             // shown can be pressed.
                             self->endWork();
                             self->show(*listing);
                         });
}

void BackupsScreen::show(const BackupListing &listing)
{
    m_buttons.clear();
    double y = 0;
    const QString docs = QDir(m_app.paths().documentsFolder()).absolutePath();
    // The state a restore replaced is first for the rest of that day, above the backups made
    // since (the day's backup of the restored diary), so that it is found at once.
    std::vector<BackupInfo> ordered = listing.backups;
    // Finds only the first such backup in the listing's order; others further down keep their
    // places.
    const auto replaced = std::find_if(ordered.begin(), ordered.end(),
                                       [](const BackupInfo &b) { return b.reason == BackupReason::BeforeRestore; });
    // Both times are turned into local dates, so that the day changes at the user's own midnight.
    // The rotation moves just this one entry and keeps the order of the rest: A, B, R, C becomes
    // R, A, B, C.
    if (replaced != ordered.end() && replaced->createdAt.toLocalTime().date() == m_app.clock().now().toLocalTime().date())
        std::rotate(ordered.begin(), replaced, replaced + 1);
    for (const BackupInfo &b : ordered) {
        // Before any diary exists, a backup without one has nothing to bring back: this
        // device's own backups of its empty start would only hide the file brought along.
        if (!m_hasDiary && b.diaries == 0)
            continue;
        // A file in the documents folder says so, so that it is told apart from the app's own copy
        // made in the same minute.
        const bool inDocuments = QFileInfo(b.file).absolutePath() == docs;
        const QString holds = holdsText(b.diaries, b.daysRecorded) +
                              (inDocuments ? QStringLiteral(", ") + tr("a file in your documents") : QString());
        // y grows only after a button has been added, so a backup left out above leaves no gap in
        // the column.
        m_buttons.push_back({b.file, b.createdAt, labelFor(b.createdAt, b.reason), holds, whenText(b.createdAt), y});
        y += kButtonHeight + kRowGap;
    }
    m_skipped = listing.skipped;
    int inDocuments = 0;
    // The comparison adds 1 for a file directly in the documents folder and 0 for any other; the
    // second kind is counted below as lying among the backups.
    for (const SkippedFile &f : m_skipped)
        inDocuments += QFileInfo(f.file).absolutePath() == docs;
    // "Documents › Vaylo Diary": the folder as the user's file manager shows it.
    const QString folderName = QDir(docs).dirName();
    // cdUp() fails when there is no parent to go to, and a root directory has an empty name. In
    // both cases the folder's own name stands alone, without a separator before it.
    QDir parent(docs);
    const QString documentsName = parent.cdUp() && !parent.dirName().isEmpty()
                                      ? parent.dirName() + QStringLiteral(" \u203A ") + folderName
                                      : folderName;
    m_skippedText = skippedLine(inDocuments, documentsName, int(m_skipped.size()) - inDocuments);
    // Set only when a listing has arrived, which tells a list that is truly empty from one still
    // being read.
    m_listed = true;
    emit changed();
}

void BackupsScreen::skippedPressed()
{
    // Unlike the backup buttons this doesn't look at m_busy, since it only shows the reasons kept
    // from the last listing and starts no work.
    if (blocked() || m_skipped.empty())
        return;
    QStringList lines;
    for (const SkippedFile &f : m_skipped)
        lines << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(f.file), f.reason);
    PopupLayer::Popup popup;
    popup.titleElement = QStringLiteral("skippedTitle");
    popup.textElement = QStringLiteral("noticeText");
    popup.message = lines.join(QLatin1Char('\n')) +
                    QStringLiteral("\n\n") + tr("These files are left as they are. A backup that Vaylo Diary made and that "
                                                "is whole is listed; you can remove the others.");
    popup.controls = PopupLayer::Controls::Close;
    popup.coverCloses = true;
    m_app.popups().show(std::move(popup));
}

QVariantList BackupsScreen::backupsModel() const
{
    QVariantList list;
    // The entries must keep the order of m_buttons and leave none out, because backupPressed takes
    // an index into that same vector.
    for (const BackupButton &b : m_buttons)
        list << QVariantMap{{QStringLiteral("label"), b.label}, {QStringLiteral("holds"), b.holds},
                            {QStringLiteral("y"), b.y}};
    return list;
}

double BackupsScreen::listHeight() const
{
    if (m_buttons.empty())
        return 0;
    // Gaps lie only between buttons: 3 buttons take 3 heights and 2 gaps. The empty case returns
    // earlier because size() is unsigned, and 0 - 1 would wrap round to a huge number.
    return m_buttons.size() * kButtonHeight + (m_buttons.size() - 1) * kRowGap;
}

void BackupsScreen::backupPressed(int k)
{
    if (blocked() || m_busy || k < 0 || k >= static_cast<int>(m_buttons.size()))
        return;
    // A copy, not a reference: the pop-up's handler keeps it for later, and show() clears
    // m_buttons whenever a new listing arrives.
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
    popup.firstDestructive = true;
    popup.firstButtonName = QStringLiteral("confirmRestore");
    popup.firstButtonText = tr("Restore");
    popup.secondButtonName = QStringLiteral("keepCurrent");
    popup.secondButtonText = tr("Keep current");
    // Only Restore is given a handler, so choosing Keep current starts no work here.
    popup.onFirst = [this, backup] { restoreConfirmed(backup); };
    m_app.popups().show(std::move(popup));
}

namespace {

// The words of a failure to write a backup (`file`: the backup file of "Save backup file"): a
// folder that cannot be written is not free space.
QString backupFailure(std::exception_ptr failure, bool file)
{
    // An exception_ptr can be examined only by throwing it again and catching it. It must not be
    // null, which both callers make sure of first. Any failure other than FileNotWritten leaves
    // this false and gets the words about free space.
    bool folder = false;
    try {
        std::rethrow_exception(failure);
    } catch (const FileNotWritten &e) {
        folder = e.folderNotWritable();
    } catch (...) {
    }
    if (folder)
        return file ? BackupsScreen::tr("Your backup file could not be saved, because its folder cannot be written on "
                                        "this device. Your diary is as it was. Please make sure the folder can be "
                                        "written, then press Save backup file again.")
                    : BackupsScreen::tr("No backup could be made, because its folder cannot be written on this device. "
                                        "Your diary is as it was. Please make sure the folder can be written, then press "
                                        "Back up now again.");
    return file ? BackupsScreen::tr("Your backup file could not be saved. Your diary is as it was. Please make sure your "
                                    "device has some free space, then press Save backup file again.")
                : BackupsScreen::tr("No backup could be made. Your diary is as it was. Please make sure your device has "
                                    "some free space, then press Back up now again.");
}

} // namespace

// Runs once Restore has been confirmed. It covers the screen, hands the file to the worker and, in
// the callback, either explains why nothing was changed or goes to the main screen and says what
// was restored.
void BackupsScreen::restoreConfirmed(const BackupButton &backup)
{
    // The diary is replaced at the end: nothing else may happen meanwhile, so a pop-up covers the
    // screen and its menu from the start.
    PopupLayer::Popup working;
    working.titleElement = QStringLiteral("restoringTitle");
    working.textElement = QStringLiteral("noticeText");
    working.message = tr("Your backup of %1 is being checked and restored. This can take a moment; "
                         "please keep the app open.")
                          .arg(backup.when);
    working.controls = PopupLayer::Controls::None;
    working.coverCloses = false;
    m_app.popups().show(std::move(working));
    beginWork(tr("Restoring your backup…"));

    VayloDiary &app = m_app;
    // Copied now, because the callback needs to know how things were before the restore and may
    // run without the screen.
    const bool hadDiary = m_hasDiary;
    QPointer<BackupsScreen> self(this);
    m_app.backups().restoreOffThread(backup.file, [&app, self, hadDiary, backup](std::exception_ptr failure) {
        // This pop-up has no controls, so it has to be closed from here. It must go before
        // anything else is shown, and before the check further down that takes any open pop-up for
        // one that comes first.
        app.popups().close();
        if (self)
            self->endWork();
        if (failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const BackupRefused &refused) {
                // A refusal carries its own words for the user, so they are shown as they are; the
                // other failures get fixed texts. The specific handlers have to stand before the
                // catch-all.
                app.showFailure(QString::fromUtf8(refused.what()));
            } catch (const FileNotWritten &e) {
                app.showFailure(e.folderNotWritable()
                                    ? tr("This backup could not be restored, because the diary's folder "
                                         "cannot be written on this device. Nothing was changed: your "
                                         "diary is as it was.")
                                    : tr("This backup could not be restored. Nothing was changed: your "
                                         "diary is as it was. Please make sure your device has some free "
                                         "space, then try again."));
            } catch (...) {
                app.showFailure(tr("This backup could not be restored. Nothing was changed: your diary is "
                                   "as it was. Please make sure your device has some free space, then "
                                   "try again."));
            }
            // After a failure the user stays on the screen, with the list as it was.
            return;
        }
        // Both branches end at the main screen, even if this one has been closed meanwhile. From
        // here on the code uses only the app and the captured copies, as leaving can end this
        // screen.
        if (self)
            self->leaveTo(Operation::Main);
        else
            app.enter(Operation::Main);
        // The disclaimer, when the restored diary has not yet dismissed it, comes first.
        if (app.popups().isOpen())
            return;
        PopupLayer::Popup popup;
        popup.titleElement = QStringLiteral("restoredTitle");
        popup.textElement = QStringLiteral("restoredText");
        popup.message = hadDiary
            ? tr("Your diary is as it was on %1. What you had before is kept in your backups, "
                 "first in the list as “Before restoring”.").arg(backup.when)
            : tr("Your diary is as it was on %1. Press Continue Diary to go on with it.").arg(backup.when);
        popup.controls = PopupLayer::Controls::Close;
        popup.coverCloses = true;
        app.popups().show(std::move(popup));
    });
}

void BackupsScreen::backUpNowPressed()
{
    if (blocked() || !m_hasDiary || m_busy)
        return;
    beginWork(tr("Making your backup…"));
    // The request is put together before the worker starts and is captured by value, so the job
    // itself needs nothing from the screen.
    const BackupRequest request = m_app.backups().backupRequest(BackupReason::Manual);
    QPointer<BackupsScreen> self(this);
    VayloDiary &app = m_app;
    m_app.backups().runOffThread([request] { DiaryBackups::carryOut(request); },
                                 [self, &app](std::exception_ptr failure) {
                                     // endWork has to come before reload(), which calls beginWork
                                     // itself; the other way round it would end the busy state of
                                     // the new listing. After a failure the list is not read
                                     // again.
                                     if (self)
                                         self->endWork();
                                     if (failure) {
                                         app.showFailure(backupFailure(failure, false));
                                         return;
                                     }
                                     if (self)
                                         self->reload();
                                 });
}

void BackupsScreen::saveBackupFilePressed()
{
    if (blocked() || !m_hasDiary || m_busy)
        return;
    beginWork(tr("Saving your backup file…"));
    const BackupRequest request = m_app.backups().backupFileRequest();
    // The file's path is known only once the worker has written it, so it comes back through this
    // shared string, which the callback reads only when there was no failure.
    auto saved = std::make_shared<QString>();
    QPointer<BackupsScreen> self(this);
    VayloDiary &app = m_app;
    m_app.backups().runOffThread(
        [request, saved] { *saved = DiaryBackups::carryOut(request).file; },
        [self, &app, saved](std::exception_ptr failure) {
            if (self)
                self->endWork();
            if (failure) {
                app.showFailure(backupFailure(failure, true));
                return;
            }
            // The documents folder's files are listed too.
            if (self)
                self->reload();
            // Shown even if the screen has been closed, since the file exists by then and the user
            // needs to know where it is.
            PopupLayer::Popup popup;
            popup.titleElement = QStringLiteral("backupFileTitle");
            popup.textElement = QStringLiteral("backupFileText");
            popup.message = tr("You find it here:\n%1\n\n"
                               "Keep a copy somewhere safe, such as another device. On a new device, put it "
                               "in the folder Vaylo Diary in your documents, open the app and press RESTORE "
                               "BACKUP.")
                                .arg(app.paths().shownPath(*saved));
            popup.controls = PopupLayer::Controls::Close;
            popup.coverCloses = true;
            app.popups().show(std::move(popup));
        });
}

void BackupsScreen::backPressed()
{
    // Going back is only for the state without a diary; with one, the constructor shows the closed
    // menu instead.
    if (blocked() || m_hasDiary)
        return;
    leaveTo(Operation::Main);
}

} // namespace vaylo
