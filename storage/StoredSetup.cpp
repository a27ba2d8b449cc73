/*
 * Translates between the settings store's keyed values and a typed set-up. fromValues() reads
 * leniently, turning a value of the wrong type into an absent one, while sound() is the strict
 * check that decides whether a whole set of values is accepted. Both treat the presence of the
 * estimated baseline as the mark of a finished set-up, so the functions that write that key decide
 * which state the store is in. The write functions only change the store in memory. Display,
 * language, name and reminder settings belong to no diary and survive beginAnew().
 */
#include "storage/StoredSetup.h"

#include "storage/SettingsStore.h"

#include <limits>

namespace vaylo {

namespace {

// These texts are the keys inside existing files and backups; a changed one would make the value
// stored under the old key read as absent.
const QString kDiaryNumber = QStringLiteral("diaryNumber");
const QString kDisclaimerShown = QStringLiteral("disclaimerShown");
const QString kStartDate = QStringLiteral("start_date");
const QString kDuration = QStringLiteral("currentDiaryDuration");
const QString kSymptoms = QStringLiteral("saveSymptoms");
const QString kEnergyDomains = QStringLiteral("saveEnergyDomain");
const QString kSleepPerNight = QStringLiteral("sleepPerNight");
const QString kEstimatedBaseline = QStringLiteral("estimatedBaseline");
const QString kOwnSymptoms = QStringLiteral("additionalSymptoms");
const QString kLowLight = QStringLiteral("lowLight");
const QString kLanguage = QStringLiteral("language");
// The languages the store takes; anything else reads as the device's.
const QStringList kLanguages = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
const QString kNameOnReports = QStringLiteral("nameOnReports");
const QString kReminder = QStringLiteral("eveningReminder");
const QString kReminderTime = QStringLiteral("eveningReminderTime");

} // namespace

StoredSetup StoredSetup::read(const SettingsStore &store)
{
    return fromValues(store.values());
}

StoredSetup StoredSetup::fromValues(const std::map<QString, SettingsStore::Value> &values)
{
    // The type cannot be deduced from the arguments, so callers name it through get.operator()<T>.
    // An absent key and a value of another type both give nullopt.
    const auto get = [&values]<typename T>(const QString &key) -> std::optional<T> {
        const auto it = values.find(key);
        if (it == values.end())
            return std::nullopt;
        if (const T *v = std::get_if<T>(&it->second))
            return *v;
        return std::nullopt;
    };
    StoredSetup r;
    // Kept beside diaryNumber so that a caller can tell a stored 1 from the fallback 1.
    r.namedDiary = get.operator()<int>(kDiaryNumber);
    r.diaryNumber = r.namedDiary.value_or(1);
    r.disclaimerShown = get.operator()<bool>(kDisclaimerShown);
    // Presence alone counts here, whatever the type; sound() is what refuses a baseline that is
    // not an integer from 0 to 100.
    r.finished = values.count(kEstimatedBaseline) > 0;
    if (r.finished) {
        r.weeks = get.operator()<int>(kDuration);
        r.startDate = get.operator()<QDateTime>(kStartDate);
        // Dropping the unusable start lets recovery::repairStartDate treat it like a missing one.
        if (r.startDate && !storedSetup::countable(*r.startDate))
            r.startDate.reset();
    }
    r.symptoms = get.operator()<QStringList>(kSymptoms);
    r.energyDomains = get.operator()<bool>(kEnergyDomains);
    r.sleepPerNight = get.operator()<int>(kSleepPerNight);
    r.estimatedBaseline = get.operator()<int>(kEstimatedBaseline);
    r.ownSymptoms = get.operator()<QStringList>(kOwnSymptoms);
    return r;
}

namespace storedSetup {

// Both end years are included: 31 December 1969 fails and 1 January 1970 passes.
bool countable(const QDateTime &start)
{
    return start.isValid() && start.date().year() >= 1970 && start.date().year() <= 9999;
}

// Keys not named here, such as the language, the name and the reminder, cannot make a store
// unsound; their readers fall back by themselves.
bool sound(const Values &values)
{
    const auto present = [&values](const QString &key) { return values.count(key) > 0; };
    // Each known key of its own type, and an integer within its range.
    const auto is = [&values]<typename T>(const QString &key) {
        const auto it = values.find(key);
        return it == values.end() || std::holds_alternative<T>(it->second);
    };
    // An absent key passes, since presence is checked further down. A value of another type fails,
    // because get_if then gives null. For sleep hours 1 and 24 pass, 0 and 25 do not.
    const auto within = [&values](const QString &key, int low, int high) {
        const auto it = values.find(key);
        if (it == values.end())
            return true;
        const int *v = std::get_if<int>(&it->second);
        return v && *v >= low && *v <= high;
    };
    if (!within(kDiaryNumber, 1, std::numeric_limits<int>::max()) || !within(kDuration, 1, 520) ||
        !within(kSleepPerNight, 1, 24) || !within(kEstimatedBaseline, 0, 100))
        return false;
    // Only the type of the start date is checked, so a store with an uncountable start is kept and
    // can be repaired instead of being moved aside.
    if (!is.operator()<bool>(kDisclaimerShown) || !is.operator()<QDateTime>(kStartDate) ||
        !is.operator()<QStringList>(kSymptoms) || !is.operator()<bool>(kEnergyDomains) ||
        !is.operator()<QStringList>(kOwnSymptoms) || !is.operator()<bool>(kLowLight))
        return false;
    // The start date and the user's own symptoms are not required: a missing start can be taken
    // from the database. Without a baseline, a leftover duration or start date still passes, and
    // fromValues() does not read them then.
    if (present(kEstimatedBaseline))
        return present(kDiaryNumber) && present(kDuration) && present(kSymptoms) && present(kEnergyDomains) &&
               present(kSleepPerNight);
    // Only a finished set-up writes these, always with its estimated baseline.
    return !present(kSymptoms) && !present(kEnergyDomains) && !present(kSleepPerNight) && !present(kOwnSymptoms);
}

// The values go in unchecked. They must already lie within the ranges of sound(), or a store
// opened with that check would be moved aside at its next opening.
void writeFinished(SettingsStore &store, const FinishedSetup &setup)
{
    store.setDateTime(kStartDate, setup.startDate);
    store.setInt(kDiaryNumber, setup.diaryNumber);
    store.setInt(kDuration, setup.weeks);
    store.setStringList(kSymptoms, setup.symptoms);
    store.setBool(kEnergyDomains, setup.energyDomains);
    store.setInt(kSleepPerNight, setup.sleepPerNight);
    store.setInt(kEstimatedBaseline, setup.estimatedBaseline);
    store.setStringList(kOwnSymptoms, setup.ownSymptoms);
}

void writeStartDate(SettingsStore &store, const QDateTime &start)
{
    store.setDateTime(kStartDate, start);
}

// Meant for a finished set-up: on an unfinished one the baseline written here would mark it as
// finished while the duration and other required keys are absent, and sound() would refuse it.
void writeSettings(SettingsStore &store, bool energyDomains, int estimatedBaseline)
{
    store.setBool(kEnergyDomains, energyDomains);
    store.setInt(kEstimatedBaseline, estimatedBaseline);
}

void writeDisclaimerShown(SettingsStore &store)
{
    store.setBool(kDisclaimerShown, true);
}

void beginAnew(SettingsStore &store, int diaryNumber)
{
    // Everything that outlives a diary has to be read before clear() and written back after it. A
    // new app-wide setting must be added on both sides, or starting a diary loses it.
    const std::optional<bool> theme = lowLight(store);
    const QString spoken = language(store);
    const QString name = nameOnReports(store);
    const StoredReminder reminder = eveningReminder(store.values());
    store.clear();
    if (!name.isEmpty())
        writeNameOnReports(store, name);
    store.setInt(kDiaryNumber, diaryNumber);
    store.setBool(kDisclaimerShown, true);
    // Settings that had no value stay absent, so that "never chosen" is not turned into a choice.
    if (theme)
        store.setBool(kLowLight, *theme);
    if (!spoken.isEmpty())
        writeLanguage(store, spoken);
    // The two halves are restored separately, because writeEveningReminder() would need both and
    // either may be absent.
    if (reminder.on)
        store.setBool(kReminder, *reminder.on);
    if (reminder.timeMinutes)
        store.setInt(kReminderTime, *reminder.timeMinutes);
}

std::optional<bool> lowLight(const SettingsStore &store)
{
    return store.boolValue(kLowLight);
}

void writeLowLight(SettingsStore &store, bool on)
{
    store.setBool(kLowLight, on);
}

// Kept as a list of one code: the store has no plain text type.
QString language(const SettingsStore &store)
{
    return language(store.values());
}

QString language(const std::map<QString, SettingsStore::Value> &values)
{
    const auto it = values.find(kLanguage);
    const QStringList *list = it == values.end() ? nullptr : std::get_if<QStringList>(&it->second);
    // The empty result covers a missing key, another type, a list without exactly one entry and an
    // unlisted code: {"de"} gives "de", {"it"} gives an empty text.
    if (!list || list->size() != 1 || !kLanguages.contains(list->first()))
        return {};
    return list->first();
}

void writeLanguage(SettingsStore &store, const QString &code)
{
    // An unlisted code is stored as an empty list, which language() reads as no choice and which
    // also replaces an earlier one.
    store.setStringList(kLanguage, kLanguages.contains(code) ? QStringList{code} : QStringList{});
}

QString nameOnReports(const SettingsStore &store)
{
    const auto stored = store.stringListValue(kNameOnReports);
    // Cleaned again on reading, since the content may come from a file or backup and not from
    // writeNameOnReports(). A stored empty name and an absent one read the same.
    return stored && !stored->isEmpty() ? stored->first().simplified() : QString();
}

void writeNameOnReports(SettingsStore &store, const QString &name)
{
    store.setStringList(kNameOnReports, {name.simplified()});
}

// Each half is filled on its own, so a switch of the wrong type does not lose the time. The time's
// range is not checked here.
StoredReminder eveningReminder(const std::map<QString, SettingsStore::Value> &values)
{
    StoredReminder r;
    if (const auto it = values.find(kReminder); it != values.end())
        if (const bool *on = std::get_if<bool>(&it->second))
            r.on = *on;
    if (const auto it = values.find(kReminderTime); it != values.end())
        if (const int *t = std::get_if<int>(&it->second))
            r.timeMinutes = *t;
    return r;
}

void writeEveningReminder(SettingsStore &store, bool on, int timeMinutes)
{
    // The time is stored even when the reminder is turned off, so it is still there when it is
    // turned on again.
    store.setBool(kReminder, on);
    store.setInt(kReminderTime, timeMinutes);
}

} // namespace storedSetup

} // namespace vaylo
