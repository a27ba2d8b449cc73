#include "screens/archive/NewDiaryPage.h"

#include "app/VayloDiary.h"
#include "screens/setup/StoreSnapshot.h"
#include "storage/DiaryDatabase.h"
#include "storage/SettingsStore.h"
#include "storage/StoredSetup.h"

#include <algorithm>
#include <limits>

namespace vaylo {

namespace {

const char *const kReadFailed = QT_TRANSLATE_NOOP("vaylo::NewDiaryPage",
    "Your diaries could not be read just now, so nothing has been changed. "
    "Please close the app, open it again and try once more.");

} // namespace

NewDiaryPage::NewDiaryPage(VayloDiary &app) : ScreenController(app)
{
    m_app.state.todays_date = m_app.clock().now();
    showClosedMenu();
}

QUrl NewDiaryPage::viewUrl() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/VayloDiary/screens/archive/NewDiaryView.qml"));
}

void NewDiaryPage::tidyUp()
{
    m_app.state.displayBaseline = false;
}

std::optional<int> NewDiaryPage::nextDiaryNumber()
{
    // The store's number is the current diary's. A store that was lost and started again at 1
    // must still not hand out a number the database holds, so the highest set-up diary counts too.
    int highest = m_app.state.diaryNumber;
    for (const SettingRow &row : m_app.db().startDateRows())
        highest = std::max(highest, row.diaryNumber);
    // Day records or settings rows of a diary without a start date count too.
    if (const auto used = m_app.db().highestDiaryNumber())
        highest = int(std::clamp<qint64>(*used, highest, std::numeric_limits<int>::max()));
    if (highest == std::numeric_limits<int>::max())
        return std::nullopt;
    return highest + 1;
}

std::optional<int> NewDiaryPage::nextNumberOrTell()
{
    std::optional<int> next;
    try {
        next = nextDiaryNumber();
    } catch (const StorageError &) {
        m_app.showFailure(tr(kReadFailed));
        return std::nullopt;
    }
    if (!next)
        m_app.showFailure(tr(
            "A new diary cannot be started: your diary file holds a diary number so large that no number "
            "is left for a new one, which means the file is damaged. Nothing has been changed. "
            "Please contact us through Feedback on the home screen."));
    return next;
}

bool NewDiaryPage::backUpFirst()
{
    try {
        m_app.backups().backUpNow(BackupReason::BeforeDelete);
        return true;
    } catch (const StorageError &) {
        m_app.showFailure(tr("Your diary was not deleted, because a backup of it could not be made "
                             "first. Nothing has been changed. Please check that your device has "
                             "free space, then try again."));
        return false;
    }
}

void NewDiaryPage::rewriteStore(int next)
{
    storedSetup::beginAnew(m_app.settings(), next);
}

void NewDiaryPage::beginNextDiary(int next)
{
    // The rest of the old diary's set-up stays in the app state until the wizard replaces it.
    m_app.state.diaryNumber = next;
    leaveTo(Operation::FirstNewDiary);
}

void NewDiaryPage::newDiaryPressed()
{
    if (blocked())
        return;
    // Told here already when no number is left for a next diary.
    if (!nextNumberOrTell())
        return;
    // Nothing changes yet: the wizard backs the current diary up and begins the next one at its
    // "All Done", and its "Cancel", a quit or a crash before that leaves the current diary on.
    leaveTo(Operation::FirstNewDiary);
}

void NewDiaryPage::deleteDiaryPressed()
{
    if (blocked())
        return;
    PopupLayer::Popup popup;
    popup.titleElement = QStringLiteral("deleteTitle");
    popup.textElement = QStringLiteral("deleteText");
    popup.controls = PopupLayer::Controls::TwoButtons;
    popup.coverCloses = false;   // a choice must be made, one way or the other
    popup.firstDestructive = true;
    popup.firstButtonName = QStringLiteral("confirmDelete");
    popup.firstButtonText = tr("Delete diary");
    popup.secondButtonName = QStringLiteral("doNotDelete");
    popup.secondButtonText = tr("Keep diary");
    popup.onFirst = [this] { deleteDiaryConfirm(); };
    popup.onSecond = [this] { tidyUpPopUp(); };
    m_app.popups().show(std::move(popup));
}

void NewDiaryPage::tidyUpPopUp()
{
    m_app.popups().close();
}

void NewDiaryPage::deleteDiaryConfirm()
{
    m_app.popups().close();
    const int deleted = m_app.state.diaryNumber;
    const std::optional<int> nextNumber = nextNumberOrTell();
    if (!nextNumber)
        return;
    const int next = *nextNumber;
    if (!backUpFirst())
        return;
    SettingsStore &store = m_app.settings();
    const StoreSnapshot before(store);
    rewriteStore(next);
    // The store is flushed inside the deletion's transaction: if it cannot be saved nothing is
    // deleted, and if the deletion cannot be committed the store is put back. Either way the
    // diary is deleted and the next one begun together, or neither.
    bool flushed = false;
    try {
        m_app.db().deleteDiary(deleted, [&] {
            store.flush();
            flushed = true;
        });
    } catch (const StorageError &) {
        before.restore();
        bool storeBack = true;
        if (flushed) {
            try {
                store.flush();
            } catch (const StorageError &) {
                storeBack = false;
            }
        }
        if (storeBack) {
            m_app.showFailure(tr(
                "Your diary could not be deleted, because your device could not save the change. "
                "Nothing has been deleted. Please check that your device has free space, then try again."));
            return;
        }
        // The store already names the next diary and cannot be put back: the old diary's rows are
        // all still there, so it goes on as an archived diary, and its number is not used again.
        const int number = next;
        VayloDiary &app = m_app;
        rewriteStore(number);
        beginNextDiary(number);
        app.showFailure(tr(
            "Your diary could not be deleted, because your device could not save the change. "
            "A new diary has been started, and the old one is kept in the archive."));
        return;
    }
    beginNextDiary(next);
}

} // namespace vaylo
