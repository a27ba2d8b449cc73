/*
 * Copies the template database into the folder, fills it in one transaction, then writes settings
 * that match the last diary.
 */
#pragma once

// A long history for the benchmarks: `diaries` diaries of 28 recorded days each (the last one the
// current diary), on real files in `folder`.

#include "platform/Paths.h"
#include "storage/DiaryDatabase.h"
#include "storage/Encodings.h"
#include "bench/BenchSupport.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QDate>
#include <QFile>
#include <QStringList>

namespace vaylo {

inline void seedHistory(const QString &folder, int diaries)
{
    Paths paths;
    paths.storageDir = folder;
    // QFile::copy never overwrites, so the folder must not hold a database yet.
    bench::copyTemplateDatabase(paths);
    DiaryDatabase db(paths.databaseFile());
    const QStringList symptoms{"Exhaustion", "PENE", "Joint Pain", "Sleep Problems", "Muscle Pain"};
    QStringList day;
    // The test for 5 comes first: slot 30, a multiple of 3 too, is medium, 21 rest, 22 low.
    for (int i = 0; i < 48; ++i)
        day << (i < 16 ? "sleep" : i % 5 == 0 ? "medium" : i % 3 ? "low" : "rest");
    // Without this, SQLite would commit every insert and update on its own, far slower on real
    // files.
    db.raw().exec("BEGIN");
    QDate start(2015, 1, 5);
    for (int d = 1; d <= diaries; ++d, start = start.addDays(28)) {
        db.insertSetting(d, "startDate", encodings::formatStartDate(start));
        db.insertSetting(d, "savedSymptoms", symptoms.join(','));
        db.insertSetting(d, "estimatedBaseline", "40");
        for (int k = 1; k <= 28; ++k) {
            db.insertDay(d, k, day.join(','), "yes");
            db.updateDaySymptoms(d, k, QStringLiteral("%1,3,2,1,4").arg(k % 10));
            db.updateDayEnergyDomains(d, k, "20,40,10,30");
            db.updateDayComment(d, k, QStringLiteral("Day %1: rested in the afternoon, a short walk.").arg(k));
        }
    }
    db.raw().exec("COMMIT");
    // The loop leaves start one diary too far: for 2 diaries it ends at 2 March, and 28 days back
    // is 2 February, diary 2's start.
    bench::writeFinishedStore(paths, {diaries, QDateTime(start.addDays(-28), QTime(9, 0)), 4, symptoms, true, 8, 40, {}});
}

} // namespace vaylo
