#pragma once

#include "screens/recording/DayFlowScreen.h"
#include "tests/support/AppFixture.h"

#include <QDir>
#include <SQLiteCpp/SQLiteCpp.h>
#include <QStringList>

namespace vaylo::test {

// 48 segments: `first` of level `a`, the rest `b`.
inline QString segmentsOf(int first, const QString &a, const QString &b)
{
    QStringList l;
    for (int i = 0; i < 48; ++i)
        l << (i < first ? a : b);
    return l.join(',');
}

// A set-up diary and the recording or editing screen over it, driven through its controller.
class DayFlowFixture : public AppFixture {
protected:
    // Sets up the diary and starts the app on day `day` of it (at the set-up's time of day).
    void begin(const DiarySetup &d, int day)
    {
        setup = d;
        seedDiary(d);
        onDay(day);
        start();
    }
    // A folder of its own for the next case of a table (the app is stopped first).
    void freshFolder()
    {
        stop();
        paths.storageDir = folder.file(QStringLiteral("case%1").arg(++m_cases));
        QDir().mkpath(paths.storageDir);
    }
    void onDay(int day) { clock.set(setup.start.addDays(day - 1)); }

    DayFlowScreen *recording()
    {
        app->continueDiary();
        flushDeletes();
        return screen<DayFlowScreen>();
    }
    DayFlowScreen *editing()
    {
        app->editDate();
        flushDeletes();
        return screen<DayFlowScreen>();
    }

    // The day records of the current diary for `day`, as stored.
    std::vector<DayRecord> records(int day)
    {
        DiaryDatabase db(paths.databaseFile());
        std::vector<DayRecord> out;
        for (const DayRecord &r : db.dayRecordsByDay(setup.diaryNumber))
            if (r.dateRecorded == day)
                out.push_back(r);
        return out;
    }
    std::optional<DayRecord> record(int day)
    {
        auto r = records(day);
        EXPECT_LE(r.size(), 1u) << "more than one record for day " << day;
        if (r.empty())
            return std::nullopt;
        return r.front();
    }

    static std::vector<int> days(const DayFlowScreen &s) { return s.offeredDays(); }
    static QStringList labels(const DayFlowScreen &s)
    {
        QStringList out;
        for (const QVariant &b : s.dayButtons())
            out << b.toMap().value("label").toString();
        return out;
    }

    // Paints every segment with `level` through the page's own handlers.
    static void paintAll(ActivityPage &page, const QString &level)
    {
        page.levelPressed(level);
        for (int i = 0; i < 48; ++i)
            page.circlePressed(i);
    }

    // Makes every write to the day records fail (as a full or damaged disk would), until lifted.
    void refuseDayWrites()
    {
        DiaryDatabase db(paths.databaseFile());
        db.raw().exec("CREATE TRIGGER refuse_insert BEFORE INSERT ON vaylo_diary_data BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                      "CREATE TRIGGER refuse_update BEFORE UPDATE ON vaylo_diary_data BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    }
    void allowDayWrites()
    {
        DiaryDatabase db(paths.databaseFile());
        db.raw().exec("DROP TRIGGER refuse_insert; DROP TRIGGER refuse_update;");
    }

    DiarySetup setup;

private:
    int m_cases = 0;
};

} // namespace vaylo::test
