/*
 * Rebuilds the current diary's set-up from the database when the settings store is missing,
 * damaged or claims a finished diary that has no start date row. examine() compares the two and
 * fills a RecoveredSetup from the diary's rows, then from the newest backup that fits, or failing
 * that from an estimate based on the day records. writeInto() turns that result into store values.
 * repairStartDate() covers the smaller case where only the start moment is unusable. Store changes
 * stay in memory until the caller flushes them.
 */
#include "storage/SetupRecovery.h"

#include "storage/DiaryDatabase.h"
#include "storage/Encodings.h"
#include "storage/SettingsStore.h"
#include "storage/StoredSetup.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vaylo::recovery {

namespace {

// What the day records suggest for the answers only the store held.
void suggestFromRecords(RecoveredSetup &r, const std::vector<DayRecord> &records)
{
    int lastDay = 0;
    int sleepSegments = 0;
    int fullDays = 0;
    for (const DayRecord &rec : records) {
        lastDay = std::max(lastDay, rec.dateRecorded);
        // One record with a non-empty value is enough to suggest that the switch was on.
        if (rec.energyDomains && !rec.energyDomains->isEmpty())
            r.energyDomains = true;
        if (encodings::segmentsWellFormed(rec.segments)) {
            const QStringList levels = rec.segments.split(QLatin1Char(','));
            // A day with any "none" segment is left out whole, so that half-filled days do not
            // pull the sleep average down.
            if (!levels.contains(QStringLiteral("none"))) {
                sleepSegments += int(levels.count(QStringLiteral("sleep")));
                ++fullDays;
            }
        }
    }
    // Rounds up to whole weeks within 2 to 4: a last day of 15 gives (15 + 6) / 7 = 3, no records
    // give 2, and 40 is cut to 28 and gives 4.
    r.weeks = std::clamp((std::min(lastDay, 28) + 6) / 7, 2, 4);
    // Two segments make an hour, and the result is rounded to the nearest one: 33 sleep segments
    // over 2 days give 8.25 hours, so 8. Without a full day the default stays.
    if (fullDays > 0)
        r.sleepPerNight = std::clamp(int(std::floor(double(sleepSegments) / fullDays / 2.0 + 0.5)), 1, 24);
}

// The newest backup holding the set-up of the diary: its length, sleep hours and energy domains,
// and its start moment when that falls on the start date row's day.
bool takeFromBackup(RecoveredSetup &r, const std::vector<BackupInfo> &backups)
{
    for (const BackupInfo &b : backups) {
        const auto values = SettingsStore::parse(b.settings, storedSetup::sound);
        if (!values)
            continue;
        const StoredSetup kept = StoredSetup::fromValues(*values);
        // namedDiary is compared because diaryNumber falls back to 1 when the key is absent. The
        // estimated baseline is what marks a finished set-up.
        if (kept.namedDiary != r.diaryNumber || !kept.estimatedBaseline)
            continue;
        const auto &weeks = kept.weeks;
        const auto &sleep = kept.sleepPerNight;
        const auto &energy = kept.energyDomains;
        // The three answers are taken together from one backup or not at all, so r is still
        // untouched when the search moves on to an older one.
        if (!weeks || !sleep || !energy)
            continue;
        r.weeks = *weeks;
        r.sleepPerNight = *sleep;
        r.energyDomains = *energy;
        r.backupTime = b.createdAt;
        // Gains the time of day that the database row lacks. This needs r.startDate to be filled
        // from the row beforehand; a backup naming another day does not override the database.
        if (const auto &start = kept.startDate; start && start->date() == r.startDate.date())
            r.startDate = *start;
        return true;
    }
    return false;
}

} // namespace

// examine() compares a diary's saved names with these texts exactly, so changing one here would
// turn that symptom into one of the user's own in existing diaries.
const QStringList &listedSymptoms()
{
    // Stored as written here, in English; the screens show them translated (context "Symptom").
    static const QStringList names = {
        QStringLiteral(QT_TRANSLATE_NOOP("Symptom", "Exhaustion")),
        QStringLiteral(QT_TRANSLATE_NOOP("Symptom", "PENE")),
        QStringLiteral(QT_TRANSLATE_NOOP("Symptom", "Muscle Weakness")),
        QStringLiteral(QT_TRANSLATE_NOOP("Symptom", "Muscle Pain")),
        QStringLiteral(QT_TRANSLATE_NOOP("Symptom", "Joint Pain")),
        QStringLiteral(QT_TRANSLATE_NOOP("Symptom", "Sleep Problems")),
        QStringLiteral(QT_TRANSLATE_NOOP("Symptom", "Mobility Problems")),
        QStringLiteral(QT_TRANSLATE_NOOP("Symptom", "Cognitive Problems"))};
    return names;
}

std::optional<int> unusedDiaryNumber(DiaryDatabase &db, int wanted)
{
    const std::optional<qint64> highest = db.highestDiaryNumber();
    // Computed in 64 bits so that a highest number equal to the int maximum does not wrap but ends
    // in nullopt below. With 4 as the highest, wanted 1 gives 5 and wanted 7 gives 7.
    const qint64 next = std::max<qint64>({qint64(wanted), highest ? *highest + 1 : 1, 1});
    if (next > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(next);
}

std::optional<RecoveredSetup> examine(const SettingsStore &store, DiaryDatabase &db,
                                      const std::vector<BackupInfo> &backups)
{
    const std::vector<SettingRow> starts = db.startDateRows();
    int current = 0;
    for (const SettingRow &row : starts)
        current = std::max(current, row.diaryNumber);

    RecoveredSetup r;
    if (!store.existed() || store.damaged()) {
        r.cause = store.damaged() ? RecoveredSetup::Cause::StoreDamaged : RecoveredSetup::Cause::StoreMissing;
        // A first start on a new device: nothing was lost.
        if (r.cause == RecoveredSetup::Cause::StoreMissing && current == 0)
            return std::nullopt;
    } else {
        const StoredSetup kept = StoredSetup::read(store);
        const int claimed = kept.diaryNumber;
        const bool claimsSetUp = kept.finished;
        const bool hasRows = std::any_of(starts.begin(), starts.end(),
                                         [&](const SettingRow &row) { return row.diaryNumber == claimed; });
        // An unfinished set-up claims no diary, so a missing start date row is no contradiction
        // then.
        if (!claimsSetUp || hasRows)
            return std::nullopt;
        r.cause = RecoveredSetup::Cause::StoreClaimsMissingDiary;
    }

    r.diaryNumber = current;
    // No diary can be continued, but rows without a start date may still use numbers, so the new
    // number is taken above the highest one in use.
    if (current == 0) {
        const int wanted = store.damaged() ? 1 : StoredSetup::read(store).diaryNumber;
        r.firstFreeNumber = unusedDiaryNumber(db, wanted).value_or(wanted);
        return r;
    }
    for (const SettingRow &row : starts)
        if (row.diaryNumber == current)
            if (const auto date = encodings::parseStartDate(row.optionValue))
                r.startDate = QDateTime(*date, QTime(12, 0));   // the row holds the day, not the time
    r.symptoms = encodings::splitSymptoms(db.savedSymptoms(current).value_or(QString()));
    for (const QString &name : r.symptoms)
        if (!listedSymptoms().contains(name))
            r.ownSymptoms << name;
    // A missing or non-numeric row gives 0, and 140 becomes 100, which keeps the value inside the
    // range that storedSetup::sound accepts.
    bool ok = false;
    const int estimate = db.estimatedBaselineSetting(current).value_or(QString()).toInt(&ok);
    r.estimatedBaseline = ok ? std::clamp(estimate, 0, 100) : 0;
    const std::vector<DayRecord> records = db.dayRecordsInStoredOrder(current);
    r.daysRecorded = int(records.size());
    // The records are consulted only when no backup fits; backupTime then stays empty, which makes
    // needsAnswers() true.
    if (!takeFromBackup(r, backups))
        suggestFromRecords(r, records);
    return r;
}

bool repairStartDate(SettingsStore &store, DiaryDatabase &db)
{
    const StoredSetup kept = StoredSetup::read(store);
    // StoredSetup drops a start that no day can be counted from, so an absent startDate here
    // covers both the missing and the unusable one.
    if (!kept.finished || kept.startDate)
        return false;
    for (const SettingRow &row : db.startDateRows()) {
        if (row.diaryNumber != kept.diaryNumber)
            continue;
        if (const auto date = encodings::parseStartDate(row.optionValue)) {
            const QDateTime start(*date, QTime(12, 0));
            // A row can parse as a date and still lie outside the accepted years; the store is
            // then left as it was.
            if (!storedSetup::countable(start))
                return false;
            storedSetup::writeStartDate(store, start);
            return true;
        }
    }
    return false;
}

void writeInto(SettingsStore &store, const RecoveredSetup &r)
{
    // Must come first, because it clears the store. For a first start it is also all that is
    // written: without an estimated baseline the set-up reads as unfinished.
    storedSetup::beginAnew(store, r.diaryNumber == 0 ? r.firstFreeNumber : r.diaryNumber);
    if (r.diaryNumber == 0)
        return;
    storedSetup::writeFinished(store, FinishedSetup{r.diaryNumber, r.startDate, r.weeks, r.symptoms, r.energyDomains,
                                                    r.sleepPerNight, r.estimatedBaseline, r.ownSymptoms});
}

} // namespace vaylo::recovery
