/*
 * Shows and changes the settings of the diary and of the app. The energy-domains option and the
 * estimated baseline go into the app state at once but reach storage through savePressed(), while
 * language, name and reminder are stored by their own handlers. Direct writes to the settings
 * store share one pattern: take a snapshot, write, flush, and on StorageError restore the snapshot
 * and tell the user. changed() makes the page read its properties again, many of which come
 * straight from the app's objects.
 */
#include "screens/setup/SettingsPage.h"

#include "app/Translations.h"
#include "app/Reminders.h"
#include "app/VayloDiary.h"
#include "assets/Palette.h"
#include "screens/setup/StoreSnapshot.h"
#include "storage/DiaryDatabase.h"
#include "storage/SettingsStore.h"
#include "storage/StoredSetup.h"

#include <QCoreApplication>

namespace vaylo {

SettingsPage::SettingsPage(VayloDiary &app)
    : ScreenController(app),
      m_baselineSlider(new SnapSlider(BandTable::percentInTens(), QCoreApplication::translate(
          "Baseline", "Estimated Baseline"),
                                      baselineTrackStart, QStringLiteral("--"), this))
{
    AppState &s = m_app.state;
    s.todays_date = m_app.clock().now();
    // The knob stands at the value's own place; a value the slider does not have reads "--".
    if (m_baselineSlider->table().bandOf(s.estimatedBaseline))
        m_baselineSlider->setPosition(s.estimatedBaseline, Translations::percent(s.estimatedBaseline));
    m_name = storedSetup::nameOnReports(m_app.settings());
    // Connected after the knob is placed, so placing it cannot write to the state.
    connect(m_baselineSlider, &SnapSlider::releasedAt, this, [this](int value) {
        m_app.state.estimatedBaseline = value;
    });
    showClosedMenu();
    // Texts made here follow a change of language at once.
    connect(&Translations::instance(), &Translations::languageChanged, this, &SettingsPage::changed);
}

QUrl SettingsPage::viewUrl() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/VayloDiary/screens/setup/SettingsPageView.qml"));
}

bool SettingsPage::energyDomainsOn() const
{
    return m_app.state.saveEnergyDomain;
}

void SettingsPage::energyDomainsPressed()
{
    if (blocked())
        return;
    m_app.state.saveEnergyDomain = !m_app.state.saveEnergyDomain;
    emit changed();
}

bool SettingsPage::lowLightOn() const
{
    return ThemePalette::instance().lowLight();
}

void SettingsPage::lowLightPressed()
{
    if (blocked())
        return;
    m_app.setLowLight(!lowLightOn());
    emit changed();
}

// The settings store and the diary database both take the estimated baseline and must not end up
// disagreeing. The store is flushed first, because the snapshot can take its writes back if the
// database then fails. The backup and the recalculation wait until both have succeeded.
void SettingsPage::savePressed()
{
    if (blocked())
        return;
    AppState &s = m_app.state;
    SettingsStore &store = m_app.settings();
    // Taken before the first write, so that restore() also takes back the name written below.
    const StoreSnapshot before(store);
    const QString notSaved = tr(
        "Your settings were not saved. They still count until you close the app. "
        "Please make sure your device has some free space, then press Save again.");

    storedSetup::writeSettings(store, s.saveEnergyDomain, s.estimatedBaseline);
    // A name typed but not yet kept (the field not left) is kept with the rest.
    if (m_nameChanged)
        storedSetup::writeNameOnReports(store, m_name);
    try {
        store.flush();
    } catch (const StorageError &) {
        // The app state and m_nameChanged keep their values, so the next press writes the same
        // changes again.
        before.restore();
        m_app.showFailure(notSaved);
        return;
    }
    try {
        m_app.db().updateSetting(s.diaryNumber, QStringLiteral("estimatedBaseline"),
                                 QString::number(s.estimatedBaseline));
    } catch (const StorageError &) {
        // The store goes back to what the database still says.
        before.restore();
        // The new values were already flushed above, so putting the old ones back takes a second
        // flush.
        try {
            store.flush();
        } catch (const StorageError &) {
            // Saving again writes both once more.
        }
        m_app.showFailure(notSaved);
        return;
    }

    // The saved set-up is in a backup at once: the settings file is never its only copy.
    m_app.backups().backUpSetUp();

    bool recalculated = true;
    // A failure here does not undo the save: the button still turns to "Saved", and the message
    // comes after it.
    try {
        m_app.calculateBaseline();
    } catch (const StorageError &) {
        recalculated = false;
    }
    m_nameChanged = false;
    m_saved = true;
    emit changed();
    if (!recalculated)
        m_app.showFailure(tr("Your settings were saved. Your calculated baseline could not be "
                             "worked out just now; it will be the next time you open the app."));
}

QString SettingsPage::saveText() const
{
    return m_saved ? tr("Saved") : tr("Save");
}

QStringList SettingsPage::languageNames() const
{
    QStringList names{tr("Device language")};
    for (const QString &code : Translations::languages())
        names << Translations::nativeName(code);
    return names;
}

int SettingsPage::languageIndex() const
{
    // The device's language stands first in the list, which shifts the codes by one: a choice
    // found at 2 has index 3. A choice that is not among the codes gives -1 + 1 = 0, the device's
    // language.
    return int(Translations::languages().indexOf(Translations::instance().choice())) + 1;
}

void SettingsPage::languagePressed(int index)
{
    const QStringList &codes = Translations::languages();
    // An index equal to the number of codes is valid because of that extra first entry: with four
    // codes the indexes run from 0 to 4, and 4 takes codes[3].
    if (blocked() || index < 0 || index > codes.size() || index == languageIndex())
        return;
    const QString choice = index == 0 ? QString() : codes[index - 1];
    // The language changes at once; the store keeps it for the next start.
    Translations::instance().use(choice);
    SettingsStore &store = m_app.settings();
    const StoreSnapshot before(store);
    storedSetup::writeLanguage(store, choice);
    try {
        store.flush();
    } catch (const StorageError &) {
        // Only the store goes back; the language already in use stays.
        before.restore();
        m_app.showFailure(tr("Your language choice was not saved, so it counts only until you close the app. "
                             "Please make sure your device has some free space, then choose it again."));
    }
}

void SettingsPage::nameOnReportsEdited(const QString &text)
{
    if (blocked())
        return;
    m_name = text.left(kNameMaxLength);
    m_nameChanged = true;
}

void SettingsPage::nameOnReportsLeft()
{
    if (!m_nameChanged)
        return;
    // A name that could not be stored stays marked as changed, so leaving the field again or
    // pressing Save tries once more.
    if (storeName())
        m_nameChanged = false;
}

// The name alone, at once: it belongs to no diary and needs no "Save".
bool SettingsPage::storeName()
{
    SettingsStore &store = m_app.settings();
    const StoreSnapshot before(store);
    storedSetup::writeNameOnReports(store, m_name);
    try {
        store.flush();
    } catch (const StorageError &) {
        before.restore();
        m_app.showFailure(tr("Your name for reports was not kept. Please make sure your device has some "
                             "free space, then try again."));
        return false;
    }
    emit changed();
    return true;
}

void SettingsPage::backupsPressed()
{
    if (blocked())
        return;
    leaveTo(Operation::Backups);
}

// reminders() can be null. The getters below then answer off, the default time, no steps and an
// empty note, so the page can still read them.
bool SettingsPage::reminderShown() const
{
    return m_app.reminders() != nullptr;
}

bool SettingsPage::reminderOn() const
{
    return m_app.reminders() && m_app.reminders()->choice().on;
}

QString SettingsPage::reminderTimeText() const
{
    return reminder::timeText(m_app.reminders() ? m_app.reminders()->choice().timeMinutes : reminder::kDefaultTime);
}

bool SettingsPage::reminderEarlierEnabled() const
{
    return m_app.reminders() && m_app.reminders()->choice().timeMinutes > reminder::kEarliestTime;
}

bool SettingsPage::reminderLaterEnabled() const
{
    return m_app.reminders() && m_app.reminders()->choice().timeMinutes < reminder::kLatestTime;
}

QString SettingsPage::reminderNote() const
{
    if (!m_app.reminders() || m_app.reminders()->comesWhileClosed())
        return {};
    return tr("On this device the reminder can only come while the diary is open.");
}

void SettingsPage::reminderPressed()
{
    if (blocked() || !m_app.reminders())
        return;
    if (!m_app.reminders()->setOn(!reminderOn()))
        m_app.showFailure(tr("Your reminder choice was not saved. Please make sure your device has "
                             "some free space, then try again."));
    // Sent after a failure too, so the switch shows the choice the reminders hold.
    emit changed();
}

void SettingsPage::moveReminderTime(int steps)
{
    if (blocked() || !m_app.reminders())
        return;
    const int next = m_app.reminders()->choice().timeMinutes + steps * reminder::kTimeStep;
    // With a step of 30, one step earlier from 1200 asks for 1170. A time that is not among the
    // choices is dropped without a message, even if the page's buttons let the press through.
    if (!reminder::isTimeChoice(next))
        return;
    if (!m_app.reminders()->setTimeMinutes(next))
        m_app.showFailure(tr("Your reminder time was not saved. Please make sure your device has "
                             "some free space, then try again."));
    emit changed();
}

void SettingsPage::reminderEarlierPressed()
{
    moveReminderTime(-1);
}

void SettingsPage::reminderLaterPressed()
{
    moveReminderTime(1);
}

} // namespace vaylo
