#pragma once

// Bringing the current diary's set-up back when the settings store lost it. The database is the
// record of every diary (its start date, symptoms and estimated baseline rows, its day records);
// what only the store held (the diary's length, sleep hours, the energy-domain switch) comes from
// the newest backup that has it, or is asked of the user with what the records suggest filled in.

#include "storage/Backups.h"

#include <QDateTime>
#include <QStringList>

#include <optional>
#include <vector>

namespace vaylo {

class DiaryDatabase;
class SettingsStore;

struct RecoveredSetup {
    enum class Cause { StoreMissing, StoreDamaged, StoreClaimsMissingDiary };
    Cause cause = Cause::StoreMissing;

    // The diary that continues: the highest diary number with a start date row; 0 when the
    // database holds no diary (a first start follows, with a number no diary has used).
    int diaryNumber = 0;
    int firstFreeNumber = 1;   // for a first start: the next number no diary has used
    QDateTime startDate;
    QStringList symptoms;
    QStringList ownSymptoms;
    int estimatedBaseline = 0;
    int daysRecorded = 0;

    // Length, sleep and energy domains: from a backup, or the records' suggestion for the user
    // to confirm.
    std::optional<QDateTime> backupTime;
    int weeks = 2;
    int sleepPerNight = 8;
    bool energyDomains = false;

    bool needsAnswers() const { return diaryNumber != 0 && !backupTime; }
};

namespace recovery {

// nullopt when the store is sound and agrees with the database: nothing to bring back.
// `backups` newest first (their settings are read for what only the store held).
std::optional<RecoveredSetup> examine(const SettingsStore &store, DiaryDatabase &db,
                                      const std::vector<BackupInfo> &backups);

// A finished set-up whose start moment no day can be counted from (absent, invalid, far outside
// the calendar) takes its diary's start date row, at noon as a recovered set-up does (not
// flushed). False when the store needed nothing or the row holds no date either.
bool repairStartDate(SettingsStore &store, DiaryDatabase &db);

// Writes the recovered set-up into the store as a finished set-up leaves it (not flushed).
void writeInto(SettingsStore &store, const RecoveredSetup &r);

// The lowest diary number that no row of the database uses and that is at least `wanted`.
// nullopt when none is left (a damaged file holding the largest number).
std::optional<int> unusedDiaryNumber(DiaryDatabase &db, int wanted);

// The symptom names the set-up wizard lists, in its order (the two fixed ones first); any other
// name of a diary is one of the user's own.
const QStringList &listedSymptoms();

} // namespace recovery
} // namespace vaylo
