#pragma once

// The current diary's set-up as the settings store keeps it, read and written here alone: the
// keys of the store are named nowhere else. App-wide choices (the theme) live beside it and
// outlast a new diary.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <variant>

namespace vaylo {

class SettingsStore;

// A set-up as the set-up wizard finishes it.
struct FinishedSetup {
    int diaryNumber = 1;
    QDateTime startDate;
    int weeks = 2;
    QStringList symptoms;
    bool energyDomains = false;
    int sleepPerNight = 8;
    int estimatedBaseline = 0;
    QStringList ownSymptoms;
};

// What the store holds of the set-up; each value absent when the store lacks it.
struct StoredSetup {
    int diaryNumber = 1;                    // 1 when the store names none
    std::optional<int> namedDiary;          // the number the store names
    std::optional<bool> disclaimerShown;
    bool finished = false;                  // the wizard ran to its end (an estimated baseline is kept)
    std::optional<QDateTime> startDate;     // read only when finished
    std::optional<int> weeks;               // read only when finished
    std::optional<QStringList> symptoms;
    std::optional<bool> energyDomains;
    std::optional<int> sleepPerNight;
    std::optional<int> estimatedBaseline;
    std::optional<QStringList> ownSymptoms;

    static StoredSetup read(const SettingsStore &store);
    // From a store's values as SettingsStore::parse gives them (a backup's copy).
    static StoredSetup fromValues(const std::map<QString, std::variant<int, bool, QDateTime, QStringList>> &values);
};

namespace storedSetup {

// Each writes into the store's memory; the caller flushes.
// The whole set-up of a diary.
void writeFinished(SettingsStore &store, const FinishedSetup &setup);
// The two values the settings page changes.
void writeSettings(SettingsStore &store, bool energyDomains, int estimatedBaseline);
// The disclaimer has been read.
void writeDisclaimerShown(SettingsStore &store);
// Forgets the diary's set-up and names `diaryNumber` as the next diary to set up; the
// disclaimer stays read and app-wide choices (theme, language) stay.
void beginAnew(SettingsStore &store, int diaryNumber);

// The theme chosen ("Low light" on or off); absent until a choice is made.
std::optional<bool> lowLight(const SettingsStore &store);
void writeLowLight(SettingsStore &store, bool on);

// The language chosen: "" for the device's, or a language code ("de"); absent, or anything
// but one such code, is the device's.
QString language(const SettingsStore &store);
void writeLanguage(SettingsStore &store, const QString &code);

} // namespace storedSetup

} // namespace vaylo
