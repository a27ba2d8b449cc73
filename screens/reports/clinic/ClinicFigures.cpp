/*
 * Reads a reported diary from the database and turns it into the plain figures the clinic report
 * is drawn from. The diary's length and the days to show are settled first; those days then get
 * empty places, which the stored records fill. Exhaustion after activity is worked out from the
 * filled days, and the baselines come last, by one route for an archived diary and by another for
 * the current one.
 */
#include "screens/reports/clinic/ClinicFigures.h"

#include "app/Translations.h"

#include "analysis/AwakeAverage.h"
#include "app/AppState.h"
#include "app/VayloDiary.h"
#include "screens/archive/ArchivedDiary.h"
#include "screens/reports/charts/ChartData.h"
#include "storage/DiaryDatabase.h"
#include "storage/Encodings.h"
#include "storage/SettingsStore.h"
#include "storage/StoredSetup.h"

#include <algorithm>
#include <set>

namespace vaylo {

// A chosen length wins over the records: 2 weeks give 14 days even when day 16 was recorded.
// Without one, a last recorded day of 15 gives 21, no records at all give 14, and a last day past
// 28 gives kLongestDiaryDays.
int diaryLengthInDays(int weeks, int lastRecordedDay)
{
    if (weeks > 0)
        return 7 * weeks;
    for (int w : {2, 3, 4}) {
        if (lastRecordedDay <= 7 * w)
            return 7 * w;
    }
    return kLongestDiaryDays;
}

ClinicDiary readClinicDiary(const ReportSource &source)
{
    const ReportedDiary &reported = source.diary;
    VayloDiary &app = source.app;
    DiaryDatabase &db = source.db();
    const AppState &s = app.state;

    ClinicDiary d;
    d.start = reported.startDate;
    d.symptoms = Translations::symptomNames(reported.symptoms);   // the listed ones in the app's language
    d.sleepPerNight = reported.sleepPerNight;
    d.name = storedSetup::nameOnReports(app.settings());
    d.archived = reported.diaryNumber != s.diaryNumber;

    const std::vector<DayRecord> records = db.dayRecordsInStoredOrder(reported.diaryNumber);
    int lastRecorded = 0;
    // Day numbers outside 1..kLongestDiaryDays are ignored here, so that a stray one cannot
    // stretch the diary.
    for (const DayRecord &r : records) {
        if (r.dateRecorded >= 1 && r.dateRecorded <= kLongestDiaryDays)
            lastRecorded = std::max(lastRecorded, r.dateRecorded);
    }
    if (d.archived) {
        d.length = diaryLengthInDays(0, lastRecorded);
        d.shownDays = d.length;
    } else {
        d.length = diaryLengthInDays(s.currentDiaryDuration, lastRecorded);
        const int today = std::max(reported.lastDay, 1);
        // The app counts a diary complete on its last day (nothing is left to come).
        if (today < d.length)
            d.today = today;
        // A day recorded ahead of today still gets its place, though not past the diary's end:
        // with 14 days, today 5 and a record on day 7, 7 days are shown.
        d.shownDays = d.today ? std::max(*d.today, std::min(lastRecorded, d.length)) : d.length;
    }

    d.days.resize(std::size_t(d.shownDays));
    for (int n = 1; n <= d.shownDays; ++n) {
        d.days[std::size_t(n - 1)].day = n;
        d.days[std::size_t(n - 1)].date = d.dateOf(n);
    }
    const int symptomCount = int(d.symptoms.size());
    std::vector<RatedDay> rated;
    for (const DayRecord &r : records) {
        if (r.dateRecorded < 1 || r.dateRecorded > d.shownDays)
            continue;
        ClinicDay &day = d.days[std::size_t(r.dateRecorded - 1)];
        // The first in stored order wins; counting a day once also keeps recordedDays at or below
        // shownDays.
        if (day.recorded)
            continue;   // a second record of a day is passed over
        const charts::DayData data = charts::parseDay(r.dateRecorded, r.segments, r.symptoms, r.energyDomains, symptomCount);
        day.recorded = true;
        day.segments = data.segments;
        day.rating = dailyRating(data.segments, d.sleepPerNight);
        day.scored = r.symptoms && !r.symptoms->isEmpty();
        day.scores = data.scores;
        if (r.energyDomains && !r.energyDomains->isEmpty())
            day.energy = data.energy;
        day.sleepHalfHours = int(std::count(data.segments.begin(), data.segments.end(), Level::Sleep));
        day.comment = r.comments && !r.comments->trimmed().isEmpty();
        ++d.recordedDays;
        // A day without saved scores still counts with its rating, but its exhaustion is passed on
        // as unknown rather than as 0.
        rated.push_back({day.day, day.rating, day.scored ? std::optional<int>(data.exhaustion) : std::nullopt});
    }
    d.exhaustion = exhaustionAfterActivity(rated);
    for (const DayComment &c : db.commentsByDay(reported.diaryNumber)) {
        if (c.dateRecorded >= 1 && c.dateRecorded <= d.shownDays && !c.comment.trimmed().isEmpty())
            d.comments.push_back(c);
    }

    // The baselines, each as the app shows it: the archive's badges for an archived diary, the
    // home screen's for the current one.
    if (d.archived) {
        const ArchivedBaselines archived = calculateArchiveBaseline(db, reported.diaryNumber, s.sleepPerNight);
        d.estimatedBaseline = archived.archiveEstimated;
        d.calculated.days = archived.days;
        if (archived.days > 0)
            d.calculated.tenths = archived.calculatedArchiveBaseline;
    } else {
        d.estimatedBaseline = reported.estimatedBaseline;
        // The stored setting is asked only when the reported diary carries no estimate; if neither
        // has one, the estimate stays unset.
        if (!d.estimatedBaseline) {
            if (const auto stored = db.estimatedBaselineSetting(reported.diaryNumber))
                d.estimatedBaseline = encodings::parseInteger(*stored);
        }
        d.calculated = homeCalculatedBaseline(s, app.baselineFigures());
    }
    return d;
}

} // namespace vaylo
