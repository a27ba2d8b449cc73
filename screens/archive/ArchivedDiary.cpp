/*
 * Works out what the archive shows of a diary from its stored rows: a start-date label and two
 * baseline badges. The stored estimate serves both badges, directly for the estimated one and as
 * an input to the calculated one.
 */
#include "screens/archive/ArchivedDiary.h"
#include "app/DateTexts.h"

#include "app/AppState.h"
#include "storage/DiaryDatabase.h"
#include "storage/Encodings.h"

namespace vaylo {

std::optional<QDate> archivedStartDate(const QString &storedStartDate)
{
    return encodings::parseStartDate(storedStartDate);
}

QString startDateLabel(const QString &storedStartDate)
{
    const auto date = archivedStartDate(storedStartDate);
    if (!date)
        return storedStartDate;
    return dates::dayMonthYear(*date);
}

ArchivedBaselines calculateArchiveBaseline(DiaryDatabase &db, int diary, int sleepPerNight)
{
    ArchivedBaselines out;
    // A missing row counts as 0 and still takes part in the calculation, whereas a row that is not
    // a number leaves nullopt, which skips it.
    out.archiveEstimated = 0;
    if (const auto stored = db.estimatedBaselineSetting(diary))
        out.archiveEstimated = encodings::parseInteger(*stored);
    if (out.archiveEstimated)
        out.estimated = badgeForPercent(*out.archiveEstimated);

    BaselineInput in;
    in.days = baselineDays(db.dayRecordsInStoredOrder(diary));
    in.sleepPerNight = sleepPerNight;
    in.minimumDays = 1;
    // Set outside the estimate check, so the record count holds even when nothing is calculated.
    out.days = int(in.days.size());
    if (out.archiveEstimated) {
        in.estimatedBaseline = *out.archiveEstimated;
        if (const auto result = calculateBaseline(in))
            out.calculatedArchiveBaseline = *result;
    }
    // An estimate that is not a number has no finite blend: the result counts 0.
    out.calculated = badgeForTenths(out.calculatedArchiveBaseline);
    return out;
}

} // namespace vaylo
