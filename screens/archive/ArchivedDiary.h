#pragma once

// What the archive knows of an archived diary: its button label, its start date and its two
// baselines. Read-only: nothing here writes to the database, the store or the app state.

#include "app/Baselines.h"

#include <QDate>
#include <QString>

#include <optional>

namespace vaylo {

class DiaryDatabase;

// The label of a diary's archive button from its stored "startDate" text: 5/2/2024 gives
// "5 March 2024". A text that is no date is shown as stored, so the diary stays reachable.
QString startDateLabel(const QString &storedStartDate);

// The day an archived diary began (its day 1), from the stored "startDate" text.
std::optional<QDate> archivedStartDate(const QString &storedStartDate);

// The two baselines shown beside an archived diary's activity grid.
struct ArchivedBaselines {
    // The estimate the user gave at set-up, in percent; 0 when the diary has no such row.
    // nullopt when the stored text is not a number.
    std::optional<int> archiveEstimated;
    // The calculated baseline in tenths; 0 without a record or without a finite result.
    int calculatedArchiveBaseline = 0;
    // The records it was worked out from; 0: none, and the archive shows no badge.
    int days = 0;
    // The badges' looks; nullopt keeps a badge as drawn.
    std::optional<BadgeLook> estimated;
    std::optional<BadgeLook> calculated;
};

// calculateArchiveBaseline: the baseline calculation over the archived diary's own records in
// the order they were created, from a single record on, blended with its own estimate. The
// sleep hours are the current diary's: an archived diary's own are not stored anywhere.
ArchivedBaselines calculateArchiveBaseline(DiaryDatabase &db, int diary, int sleepPerNight);

} // namespace vaylo
