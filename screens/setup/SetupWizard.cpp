#include "screens/setup/SetupWizard.h"

#include "app/Translations.h"
#include "app/VayloDiary.h"
#include "screens/setup/StoreSnapshot.h"
#include "storage/DiaryDatabase.h"
#include "storage/Encodings.h"
#include "storage/SettingsStore.h"
#include "storage/SetupRecovery.h"
#include "storage/StoredSetup.h"

#include <QCoreApplication>
#include <limits>

namespace vaylo {

namespace {

const QString kSelected = QStringLiteral("selected");
const QString kDeselected = QStringLiteral("deselected");

// symptom1 .. symptom8: the two fixed symptoms, then the six optional ones in list order.
const QStringList &kSymptomNames = recovery::listedSymptoms();

} // namespace

SetupWizard::SetupWizard(VayloDiary &app)
    : ScreenController(app),
      m_nextDiary(StoredSetup::read(app.settings()).finished),
      m_stateBefore(app.state),
      m_baselineSlider(new SnapSlider(BandTable::percentInTens(), QCoreApplication::translate("Baseline", "Estimated Baseline"),
                                      baselineTrackStart, QStringLiteral("--"), this))
{
    AppState &s = m_app.state;
    s.todays_date = m_app.clock().now();
    s.saveSymptoms = {kSymptomNames[0], kSymptomNames[1]};

    // The pages draw every choice unchosen, so the app state starts that way too: a choice held
    // over from an earlier diary would otherwise pass the checks without being shown. The own
    // symptoms are the exception; they are offered again, visibly, in their fields.
    s.currentDiaryDuration = 0;
    for (int n = 3; n <= 8; ++n)
        s.saveSymptom(n) = false;
    s.saveEnergyDomain = false;
    s.sleepPerNight = 0;
    s.estimatedBaseline = 999;   // the wizard is left only by finishing, which sets it

    for (int k = 0; k < ownFieldCount; ++k) {
        const QString held = k < s.additionalSymptoms.size() ? acceptedSymptomName(s.additionalSymptoms[k]) : QString();
        const bool shown = !held.trimmed().isEmpty();
        m_ownText[k] = shown ? held : placeholder();
        m_ownSelected[k] = shown;
    }

    connect(m_baselineSlider, &SnapSlider::releasedAt, this, [this](int value) {
        m_app.state.estimatedBaseline = value;
    });
}

QUrl SetupWizard::viewUrl() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/VayloDiary/screens/setup/SetupWizardView.qml"));
}

// --- page 1

void SetupWizard::durationPressed(int weeks)
{
    if (blocked() || m_page != 1 || weeks < 2 || weeks > 4)
        return;
    m_durationSelected = weeks;
    m_app.state.currentDiaryDuration = weeks;
    emit changed();
}

void SetupWizard::symptomPressed(int n)
{
    if (blocked() || m_page != 1 || n < 3 || n > 8)
        return;
    bool &chosen = m_app.state.saveSymptom(n);
    chosen = !chosen;
    emit changed();
}

void SetupWizard::ownFocusGained(int k)
{
    if (m_page != 1 || k < 1 || k > ownFieldCount)
        return;
    if (m_ownText[k - 1] == placeholder()) {
        m_ownText[k - 1].clear();
        emit changed();
    }
}

void SetupWizard::ownFocusLost(int k)
{
    if (m_page != 1 || k < 1 || k > ownFieldCount)
        return;
    QString &text = m_ownText[k - 1];
    if (text == placeholder() || text.trimmed().isEmpty()) {
        text = placeholder();
        m_ownSelected[k - 1] = false;
    } else {
        m_ownSelected[k - 1] = true;
    }
    emit changed();
}

void SetupWizard::ownTextEdited(int k, const QString &text)
{
    if (m_page != 1 || k < 1 || k > ownFieldCount)
        return;
    m_ownText[k - 1] = acceptedSymptomName(text);
    // Always told, also when the name was taken unchanged: a refused comma must leave the field.
    emit changed();
}

QString SetupWizard::acceptedSymptomName(const QString &typed)
{
    QString name;
    name.reserve(typed.size());
    for (const QChar c : typed) {
        if (c == u',' || c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            continue;
        name.append(c);
    }
    return name.left(maxOwnSymptomLength);
}

void SetupWizard::addMorePressed()
{
    if (blocked() || m_page != 1)
        return;
    m_addMorePressedCount = m_addMorePressedCount == 0 ? 1 : 0;
    emit changed();
}

bool SetupWizard::ownFieldCounts(int index) const
{
    const QString &text = m_ownText[index];
    return text != placeholder() && !text.trimmed().isEmpty();
}

void SetupWizard::nextPagePressed()
{
    if (blocked() || m_page != 1)
        return;
    AppState &s = m_app.state;
    if (s.currentDiaryDuration == 0) {
        showError(QStringLiteral("errorText01"));
        return;
    }
    bool anyOptional = false;
    for (int n = 3; n <= 8; ++n)
        anyOptional = anyOptional || s.saveSymptom(n);
    if (!anyOptional) {
        showError(QStringLiteral("errorText02"));
        return;
    }
    s.additionalSymptoms.clear();
    s.saveSymptoms = {kSymptomNames[0], kSymptomNames[1]};
    for (int n = 3; n <= 8; ++n) {
        if (s.saveSymptom(n))
            s.saveSymptoms << kSymptomNames[n - 1];
    }
    for (int k = 0; k < ownFieldCount; ++k) {
        if (ownFieldCounts(k)) {
            s.saveSymptoms << m_ownText[k];
            s.additionalSymptoms << m_ownText[k];
        }
    }
    m_page = 2;
    emit pageChanged();
    emit changed();
}

void SetupWizard::cancelPressed()
{
    if (blocked() || m_page != 1 || !m_nextDiary)
        return;
    m_app.state = m_stateBefore;
    leaveTo(Operation::Main);
}

// --- page 2

void SetupWizard::energyDomainsPressed()
{
    if (blocked() || m_page != 2)
        return;
    m_app.state.saveEnergyDomain = !m_app.state.saveEnergyDomain;
    emit changed();
}

void SetupWizard::hourPressed(int hours)
{
    if (blocked() || m_page != 2 || hours < 1 || hours > 24)
        return;
    m_app.state.sleepPerNight = hours;
    emit changed();
}

void SetupWizard::donePressed()
{
    if (blocked() || m_page != 2)
        return;
    if (m_app.state.sleepPerNight == 0) {
        showError(QStringLiteral("errorText03"));
        return;
    }
    if (m_app.state.estimatedBaseline == 999) {
        showError(QStringLiteral("errorText04"));
        return;
    }
    storeSetUp();
}

std::optional<int> SetupWizard::numberOrTell()
{
    const int current = m_app.state.diaryNumber;
    const QString noNumber = tr(
        "Your new diary cannot be saved: your diary file holds a diary number so large that no number is left "
        "for a new one, which means the file is damaged. Please contact us through Feedback on the home screen.");
    // After New Diary the next diary goes above the current one.
    if (m_nextDiary && current == std::numeric_limits<int>::max()) {
        m_app.showFailure(noNumber);
        return std::nullopt;
    }
    // A number that any row of the database already uses is never given to a new diary (a lost
    // settings store starts again at 1): the diary takes the next free one.
    std::optional<int> number;
    try {
        number = recovery::unusedDiaryNumber(m_app.db(), m_nextDiary ? current + 1 : current);
    } catch (const StorageError &) {
        m_app.showFailure(tr("Your new diary was not saved, because your diary file could not be read "
                             "just now. Your choices are still on this page. Please press All Done again."));
        return std::nullopt;
    }
    if (!number)
        m_app.showFailure(noNumber);
    return number;
}

void SetupWizard::storeSetUp()
{
    AppState &s = m_app.state;
    SettingsStore &store = m_app.settings();
    const StoreSnapshot before(store);

    const std::optional<int> number = numberOrTell();
    if (!number)
        return;
    // The diary that ends now is kept as it was, its settings with it, before anything changes.
    if (m_nextDiary) {
        try {
            m_app.backups().backUpNow(BackupReason::BeforeNewDiary);
        } catch (const StorageError &) {
            m_app.showFailure(tr("Your new diary was not started, because a backup of your diary could "
                                 "not be made first. Your choices are still on this page. Please check "
                                 "that your device has free space, then press All Done again."));
            return;
        }
    }
    const int previousNumber = s.diaryNumber;
    s.diaryNumber = *number;

    // The settings store first, then the three settings rows. The store forgets the diary that
    // ends (the database keeps it, for the archive).
    if (m_nextDiary)
        storedSetup::beginAnew(store, s.diaryNumber);
    storedSetup::writeFinished(store, FinishedSetup{s.diaryNumber, s.todays_date, s.currentDiaryDuration, s.saveSymptoms,
                                                    s.saveEnergyDomain, s.sleepPerNight, s.estimatedBaseline,
                                                    s.additionalSymptoms});
    try {
        store.flush();
    } catch (const StorageError &) {
        // The file still holds what it held; the memory goes back to match it.
        before.restore();
        s.diaryNumber = previousNumber;
        m_app.showFailure(tr("Your new diary was not saved, because this device could not store its "
                             "settings. Your choices are still on this page. Please make sure your "
                             "device has some free space, then press All Done again."));
        return;
    }

    const QDateTime previousStart = s.start_date;
    s.start_date = s.todays_date;
    try {
        m_app.db().insertDiarySettings(s.diaryNumber, encodings::formatStartDate(s.start_date.date()),
                                       encodings::joinSymptoms(s.saveSymptoms),
                                       QString::number(s.estimatedBaseline));
    } catch (const StorageError &) {
        // No row was written (the three go in together). Take the store's set-up back too, so the
        // next start does not take a diary for set up that the database does not know.
        s.start_date = previousStart;
        s.diaryNumber = previousNumber;
        before.restore();
        try {
            store.flush();
        } catch (const StorageError &) {
            // Pressing All Done again writes the store and the rows once more.
        }
        m_app.showFailure(tr("Your new diary was not saved, because it could not be written on this "
                             "device. Your choices are still on this page. Please make sure your "
                             "device has some free space, then press All Done again."));
        return;
    }
    m_app.backups().backUpSetUp();
    leaveTo(Operation::Main);
}

void SetupWizard::showError(const QString &textElement)
{
    PopupLayer::Popup popup;
    popup.textElement = textElement;
    popup.titleElement = QStringLiteral("errorTitle");
    popup.controls = PopupLayer::Controls::Close;
    popup.coverCloses = true;
    m_app.popups().show(std::move(popup));
}

// --- what the view shows

QStringList SetupWizard::symptomNames() const
{
    return Translations::symptomNames(kSymptomNames);
}

QStringList SetupWizard::symptomStates() const
{
    QStringList states = {kSelected, kSelected};
    for (int n = 3; n <= 8; ++n)
        states << (m_app.state.saveSymptom(n) ? kSelected : kDeselected);
    return states;
}

QStringList SetupWizard::ownTexts() const
{
    return QStringList(m_ownText.begin(), m_ownText.end());
}

QStringList SetupWizard::ownStates() const
{
    QStringList states;
    for (bool selected : m_ownSelected)
        states << (selected ? kSelected : kDeselected);
    return states;
}

QString SetupWizard::placeholder() const
{
    return tr("Enter Your Own Symptom");
}

QString SetupWizard::addMoreText() const
{
    return m_addMorePressedCount == 0 ? tr("Own Symptoms") : tr("Listed Symptoms");
}

bool SetupWizard::energyDomainsOn() const
{
    return m_app.state.saveEnergyDomain;
}

int SetupWizard::sleepPerNight() const
{
    return m_app.state.sleepPerNight;
}

} // namespace vaylo
