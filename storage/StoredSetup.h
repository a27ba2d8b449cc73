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
    std::optional<QDateTime> startDate;     // read only when finished, and only when countable()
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

using Values = std::map<QString, std::variant<int, bool, QDateTime, QStringList>>;

// Whether a store's values are a set-up this app could have written: each key it knows of its own
// type and within its range (a diary number from 1, a length of 1 to 520 weeks (the set-up
// offers 2 to 4, a diary kept on runs longer), 1 to 24 hours of sleep, an
// estimated baseline of 0 to 100), a finished set-up whole (its diary number, length, symptoms,
// energy domains and sleep), and no part of a finished set-up without its estimated baseline. A
// start moment no day can be counted from is not a fault here: see countable().
bool sound(const Values &values);
// Whether days can be counted from this start moment: a valid one in the years 1970 to 9999.
bool countable(const QDateTime &start);

// Each writes into the store's memory; the caller flushes.
// The whole set-up of a diary.
void writeFinished(SettingsStore &store, const FinishedSetup &setup);
// The start moment alone (a start date brought back from the database).
void writeStartDate(SettingsStore &store, const QDateTime &start);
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
QString language(const std::map<QString, std::variant<int, bool, QDateTime, QStringList>> &values);
void writeLanguage(SettingsStore &store, const QString &code);
// "Name on reports": the user's, not a diary's, so a new diary keeps it; empty when none is given.
QString nameOnReports(const SettingsStore &store);
void writeNameOnReports(SettingsStore &store, const QString &name);
// The evening reminder, app-wide like the theme: whether it is on and its time in minutes after
// midnight; each absent until chosen (or of another type).
struct StoredReminder {
    std::optional<bool> on;
    std::optional<int> timeMinutes;
};
StoredReminder eveningReminder(const std::map<QString, std::variant<int, bool, QDateTime, QStringList>> &values);
void writeEveningReminder(SettingsStore &store, bool on, int timeMinutes);

} // namespace storedSetup

} // namespace vaylo
