#pragma once

// Every statement the diary runs, in its exact text. Parameters are bound by their "@" names.

namespace vaylo::statements {

inline constexpr const char *insertSetting =
    "INSERT INTO vaylo_settings (diaryNumber, option_name, option_value) VALUES (@diary, @name, @value)";
// Changes nothing when the row is absent, so the setting has to be inserted first.
inline constexpr const char *updateSetting =
    "UPDATE vaylo_settings SET option_value = @value WHERE option_name = @name AND diaryNumber = @diary";
// Takes no parameter and returns the rows of every diary, the highest number last.
inline constexpr const char *startDateRows =
    "SELECT * FROM vaylo_settings WHERE option_name = 'startDate' ORDER BY diaryNumber";
// The option name here is 'savedSymptoms', while the settings store uses the key "saveSymptoms";
// the two are separate names.
inline constexpr const char *savedSymptoms =
    "SELECT * FROM vaylo_settings WHERE diaryNumber = @diary AND option_name = 'savedSymptoms'";
inline constexpr const char *estimatedBaseline =
    "SELECT * FROM vaylo_settings WHERE option_name = 'estimatedBaseline' AND diaryNumber = @diary";
// Removes the day records only. deleteDiarySettings is needed as well, since rows left in either
// table keep the number in use for highestDiaryNumber.
inline constexpr const char *deleteDiaryData =
    "DELETE FROM vaylo_diary_data WHERE diaryNumber = @diary";
inline constexpr const char *deleteDiarySettings =
    "DELETE FROM vaylo_settings WHERE diaryNumber = @diary";
// Here @value is the day, not the segments. Should a day have several records, the one with the
// lowest id comes first; daySymptoms and dayEnergyDomains work the same way.
inline constexpr const char *daySegments =
    "SELECT segments FROM vaylo_diary_data WHERE dateRecorded = @value AND diaryNumber = @diary ORDER BY id";
// Symptoms, energy domains and comments are not named, so they start with the schema's defaults.
// Their update statements need this row to exist.
inline constexpr const char *insertDay =
    "INSERT INTO vaylo_diary_data (diaryNumber, segments, dateRecorded, dayComplete) VALUES (@diary, @value, @date, @complete)";
inline constexpr const char *updateDaySegments =
    "UPDATE vaylo_diary_data SET segments = @value, dayComplete = @complete WHERE dateRecorded = @date AND diaryNumber = @diary";
inline constexpr const char *daySymptoms =
    "SELECT symptoms FROM vaylo_diary_data WHERE dateRecorded = @value AND diaryNumber = @diary ORDER BY id";
inline constexpr const char *updateDaySymptoms =
    "UPDATE vaylo_diary_data SET symptoms = @value WHERE diaryNumber = @diary AND dateRecorded = @date";
inline constexpr const char *dayEnergyDomains =
    "SELECT energyDomains FROM vaylo_diary_data WHERE dateRecorded = @value AND diaryNumber = @diary ORDER BY id";
inline constexpr const char *updateDayEnergyDomains =
    "UPDATE vaylo_diary_data SET energyDomains = @value WHERE diaryNumber = @diary AND dateRecorded = @date";
// Unlike the three day reads above, this one binds the day as @date.
inline constexpr const char *dayComment =
    "SELECT comments FROM vaylo_diary_data WHERE diaryNumber = @diary AND dateRecorded = @date";
inline constexpr const char *updateDayComment =
    "UPDATE vaylo_diary_data SET comments = @value WHERE diaryNumber = @diary AND dateRecorded = @date";
inline constexpr const char *dayCompletion =
    "SELECT dayComplete, dateRecorded FROM vaylo_diary_data WHERE diaryNumber = @diary ORDER BY dateRecorded";
// Here @value is the diary number. Without ORDER BY the rows come as the table scan yields them,
// not sorted by day.
inline constexpr const char *dayRecordsInStoredOrder =
    "SELECT * FROM vaylo_diary_data WHERE diaryNumber = @value";
// The lowest day from 0 up; records with a negative dateRecorded are passed over.
inline constexpr const char *firstRecordedDay =
    "SELECT segments, dateRecorded FROM vaylo_diary_data WHERE dateRecorded >= 0 AND diaryNumber = @diary ORDER BY dateRecorded LIMIT 1";
inline constexpr const char *recordedSegments =
    "SELECT segments, dateRecorded FROM vaylo_diary_data WHERE dateRecorded >= 0 AND diaryNumber = @diary ORDER BY dateRecorded";
// Differs from recordedSegments in keeping records with a negative dateRecorded.
inline constexpr const char *segmentsByDay =
    "SELECT segments, dateRecorded FROM vaylo_diary_data WHERE diaryNumber = @diary ORDER BY dateRecorded";
// Returns no day column, so a row's position tells only its rank among the recorded days: with
// days 1 and 3 recorded, the second row is day 3.
inline constexpr const char *symptomsByDay =
    "SELECT symptoms FROM vaylo_diary_data WHERE diaryNumber = @diary ORDER BY dateRecorded";
inline constexpr const char *segmentsAndSymptomsByDay =
    "SELECT segments, symptoms, dateRecorded FROM vaylo_diary_data WHERE diaryNumber = @diary ORDER BY dateRecorded";
inline constexpr const char *energyDomainsByDay =
    "SELECT energyDomains FROM vaylo_diary_data WHERE diaryNumber = @diary ORDER BY dateRecorded";
inline constexpr const char *dayRecordsByDay =
    "SELECT * FROM vaylo_diary_data WHERE dateRecorded >= 0 AND diaryNumber = @diary ORDER BY dateRecorded";
// Also drops rows whose comment is NULL, because NULL != '' is not true in SQL.
inline constexpr const char *commentsByDay =
    "SELECT comments, dateRecorded FROM vaylo_diary_data WHERE diaryNumber = @diary AND comments != '' ORDER BY dateRecorded";
// The highest diary number any row uses, so that no number is handed out twice.
inline constexpr const char *highestDiaryNumber =
    "SELECT max(n) FROM (SELECT max(diaryNumber) AS n FROM vaylo_diary_data UNION ALL SELECT max(diaryNumber) FROM vaylo_settings)";

// A restore: the rows of a backup file, each column named, read in the order they were stored, and
// written into a database made from the template with their ids, so that the days keep their order.
inline constexpr const char *backupDayRows =
    "SELECT id, diaryNumber, dateRecorded, segments, dayComplete, symptoms, energyDomains, comments "
    "FROM vaylo_diary_data ORDER BY id";
inline constexpr const char *backupSettingRows =
    "SELECT diaryNumber, option_name, option_value FROM vaylo_settings ORDER BY rowid";
inline constexpr const char *restoreDay =
    "INSERT INTO vaylo_diary_data (id, diaryNumber, dateRecorded, segments, dayComplete, symptoms, energyDomains, "
    "comments) VALUES (@id, @diary, @date, @segments, @complete, @symptoms, @energy, @comments)";
// The columns a table of a backup file has (the name is bound as @table).
inline constexpr const char *backupColumns =
    "SELECT name FROM pragma_table_info(@table)";
// Whether a backup file holds a table of this name made by CREATE TABLE (not a view, not a virtual table).
inline constexpr const char *backupHasTable =
    "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = @name AND sql LIKE 'CREATE TABLE%'";
inline constexpr const char *backupMetaValue =
    "SELECT value FROM vaylo_backup WHERE name = @name";
inline constexpr const char *backupDiaries =
    "SELECT count(DISTINCT diaryNumber) FROM vaylo_settings WHERE option_name = 'startDate'";
inline constexpr const char *backupDaysRecorded =
    "SELECT count(*) FROM vaylo_diary_data";
// The table of a backup's own facts; in a restored database it holds the backup's settings until
// the settings store has them.
inline constexpr const char *createBackupMeta =
    "CREATE TABLE vaylo_backup (name TEXT PRIMARY KEY, value)";
inline constexpr const char *insertBackupMeta =
    "INSERT INTO vaylo_backup (name, value) VALUES (@name, @value)";
inline constexpr const char *dropBackupMeta =
    "DROP TABLE IF EXISTS vaylo_backup";

// All of them, for the check that each one prepares against a database.
inline constexpr const char *all[] = {
    insertSetting, updateSetting, startDateRows, savedSymptoms, estimatedBaseline, deleteDiaryData,
    deleteDiarySettings, daySegments, insertDay, updateDaySegments, daySymptoms, updateDaySymptoms,
    dayEnergyDomains, updateDayEnergyDomains, dayComment, updateDayComment, dayCompletion,
    dayRecordsInStoredOrder, firstRecordedDay, recordedSegments, segmentsByDay, symptomsByDay,
    segmentsAndSymptomsByDay, energyDomainsByDay, dayRecordsByDay, commentsByDay, highestDiaryNumber,
};

} // namespace vaylo::statements
