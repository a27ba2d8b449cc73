#pragma once

#include "app/ScreenController.h"
#include "tests/support/AppFixture.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QDir>
#include <QFile>

namespace vaylo::test {

// Stands in for the set-up wizard in controller tests, so that they see where the new-diary
// page leads without the wizard's own state.
class WizardStandIn : public ScreenController {
public:
    using ScreenController::ScreenController;
    QUrl viewUrl() const override { return {}; }
};

inline void registerWizardStandIn(VayloDiary &app)
{
    app.registerScreen(Operation::FirstNewDiary, [](VayloDiary &a) { return std::make_unique<WizardStandIn>(a); });
}

class ArchiveFixture : public AppFixture {
protected:
    VayloDiary &launch()
    {
        start();
        registerWizardStandIn(*app);
        return *app;
    }

    // Diaries 1..count set up one after another, `current` the one the store holds; each has
    // `days` day records. A diary set up on day k of March 2024 starts on k/2/2024. Diary n's
    // estimated baseline is 10 n percent, from 10 to 100 and again from 10 after the tenth.
    void seedDiaries(int count, int current, int days = 2)
    {
        for (int n = 1; n <= count; ++n) {
            DiarySetup d;
            d.diaryNumber = n;
            d.start = at(2024, 3, n, 9, 0);
            d.estimatedBaseline = baselineOf(n);
            seedDiary(d);
            for (int day = 1; day <= days; ++day)
                seedDay(n, day, segments(16, "sleep", "low"), "5,1,2");
        }
        // The store holds the current diary's set-up.
        DiarySetup d;
        d.diaryNumber = current;
        d.start = at(2024, 3, current, 9, 0);
        d.estimatedBaseline = baselineOf(current);
        writeStore(d);
    }
    static int baselineOf(int diary) { return 10 * ((diary - 1) % 10 + 1); }


    // Rows of a diary in each table, counted through a connection of the test's own.
    int rowsOf(int diary, const char *table) const
    {
        SQLite::Database db(paths.databaseFile().toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement q(db, std::string("SELECT COUNT(*) FROM ") + table + " WHERE diaryNumber = ?");
        q.bind(1, diary);
        q.executeStep();
        return q.getColumn(0).getInt();
    }
    int rowsOf(int diary) const { return rowsOf(diary, "vaylo_diary_data") + rowsOf(diary, "vaylo_settings"); }

    QByteArray fileBytes(const QString &path) const
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

    // Until released, the settings store cannot be written: a folder stands where its file goes.
    class StoreBlocked {
    public:
        explicit StoreBlocked(const Paths &p) : m_file(p.settingsFile()), m_aside(p.settingsFile() + ".aside")
        {
            QFile::rename(m_file, m_aside);
            QDir().mkpath(m_file);
        }
        ~StoreBlocked()
        {
            QDir(m_file).removeRecursively();
            QFile::rename(m_aside, m_file);
        }

    private:
        QString m_file, m_aside;
    };
};

} // namespace vaylo::test
