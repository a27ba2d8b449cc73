#include "storage/StoredSetup.h"

#include "storage/SettingsStore.h"

namespace vaylo {

namespace {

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

} // namespace

StoredSetup StoredSetup::read(const SettingsStore &store)
{
    return fromValues(store.values());
}

StoredSetup StoredSetup::fromValues(const std::map<QString, SettingsStore::Value> &values)
{
    const auto get = [&values]<typename T>(const QString &key) -> std::optional<T> {
        const auto it = values.find(key);
        if (it == values.end())
            return std::nullopt;
        if (const T *v = std::get_if<T>(&it->second))
            return *v;
        return std::nullopt;
    };
    StoredSetup r;
    r.namedDiary = get.operator()<int>(kDiaryNumber);
    r.diaryNumber = r.namedDiary.value_or(1);
    r.disclaimerShown = get.operator()<bool>(kDisclaimerShown);
    r.finished = values.count(kEstimatedBaseline) > 0;
    if (r.finished) {
        r.weeks = get.operator()<int>(kDuration);
        r.startDate = get.operator()<QDateTime>(kStartDate);
    }
    r.symptoms = get.operator()<QStringList>(kSymptoms);
    r.energyDomains = get.operator()<bool>(kEnergyDomains);
    r.sleepPerNight = get.operator()<int>(kSleepPerNight);
    r.estimatedBaseline = get.operator()<int>(kEstimatedBaseline);
    r.ownSymptoms = get.operator()<QStringList>(kOwnSymptoms);
    return r;
}

namespace storedSetup {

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
    const std::optional<bool> theme = lowLight(store);
    const QString spoken = language(store);
    store.clear();
    store.setInt(kDiaryNumber, diaryNumber);
    store.setBool(kDisclaimerShown, true);
    if (theme)
        store.setBool(kLowLight, *theme);
    if (!spoken.isEmpty())
        writeLanguage(store, spoken);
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
    const std::optional<QStringList> list = store.stringListValue(kLanguage);
    if (!list || list->size() != 1 || !kLanguages.contains(list->first()))
        return {};
    return list->first();
}

void writeLanguage(SettingsStore &store, const QString &code)
{
    store.setStringList(kLanguage, kLanguages.contains(code) ? QStringList{code} : QStringList{});
}

} // namespace storedSetup

} // namespace vaylo
