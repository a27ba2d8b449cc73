#pragma once

#include "app/HomeScreen.h"
#include "app/VayloDiary.h"
#include "storage/DiaryDatabase.h"
#include "storage/SettingsStore.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace vaylo::test {

// A diary set up directly in the store and the database, as the set-up wizard leaves it.
struct DiarySetup {
    int diaryNumber = 1;
    QDateTime start = at(2024, 3, 5, 14, 30);
    int weeks = 4;
    QStringList symptoms = {"Exhaustion", "PENE", "Joint Pain"};
    QStringList ownSymptoms;
    bool energyDomains = false;
    int sleepPerNight = 8;
    int estimatedBaseline = 40;
    bool disclaimerShown = true;
};

// The app object over real files in a temporary folder, with a settable clock, a recording
// launcher and a recording photo library; no QML. Tests drive the screen controllers.
class AppFixture : public ::testing::Test {
protected:
    AppFixture() { paths.storageDir = folder.path(); }
    ~AppFixture() override { stop(); }

    // Builds the app object and runs start-up (as a launch of the app does).
    VayloDiary &start()
    {
        stop();
        app = std::make_unique<VayloDiary>(VayloDiary::Services{clock, launcher, photos, paths});
        if (registerAllScreens)
            registerScreens(*app);
        else
            app->registerScreen(Operation::Main, [](VayloDiary &a) { return std::make_unique<HomeScreen>(a); });
        app->checkDefaultDB();
        flushDeletes();
        return *app;
    }
    void stop()
    {
        app.reset();
        flushDeletes();
    }
    VayloDiary &restart() { return start(); }

    // The current screen as its controller type, or null.
    template <typename T>
    T *screen() const
    {
        return app ? dynamic_cast<T *>(app->screen()) : nullptr;
    }

    // Deferred deletes of screens that were left.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Writes a finished set-up into the settings store and the database (before start()).
    void seedDiary(const DiarySetup &d)
    {
        ensureDatabase();
        writeStore(d);
        DiaryDatabase db(paths.databaseFile());
        db.insertDiarySettings(d.diaryNumber, QStringLiteral("%1/%2/%3").arg(d.start.date().day()).arg(d.start.date().month() - 1).arg(d.start.date().year()),
                               d.symptoms.join(','), QString::number(d.estimatedBaseline));
    }

    // The store as a finished set-up leaves it, holding this diary and nothing else.
    void writeStore(const DiarySetup &d)
    {
        SettingsStore store(paths.settingsFile());
        store.clear();
        store.setDateTime("start_date", d.start);
        store.setInt("diaryNumber", d.diaryNumber);
        store.setInt("currentDiaryDuration", d.weeks);
        store.setStringList("saveSymptoms", d.symptoms);
        store.setBool("saveEnergyDomain", d.energyDomains);
        store.setInt("sleepPerNight", d.sleepPerNight);
        store.setInt("estimatedBaseline", d.estimatedBaseline);
        store.setStringList("additionalSymptoms", d.ownSymptoms);
        store.setBool("disclaimerShown", d.disclaimerShown);
        store.flush();
    }

    // A day record written straight into the database.
    void seedDay(int diary, int day, const QString &segments, std::optional<QString> symptoms = std::nullopt,
                 std::optional<QString> energy = std::nullopt, std::optional<QString> comment = std::nullopt)
    {
        ensureDatabase();
        DiaryDatabase db(paths.databaseFile());
        const bool complete = !segments.split(',').contains("none") && segments.split(',').size() == 48;
        db.insertDay(diary, day, segments, complete ? "yes" : "no");
        if (symptoms)
            db.updateDaySymptoms(diary, day, *symptoms);
        if (energy)
            db.updateDayEnergyDomains(diary, day, *energy);
        if (comment)
            db.updateDayComment(diary, day, *comment);
    }

    // 48 segments: `first` levels of `a`, the rest `b`.
    static QString segments(int first, const QString &a, const QString &b)
    {
        QStringList l;
        for (int i = 0; i < 48; ++i)
            l << (i < first ? a : b);
        return l.join(',');
    }

    // A copy of the embedded template as the database file, when there is none yet.
    void ensureDatabase()
    {
        if (QFile::exists(paths.databaseFile()))
            return;
        QFile::copy(paths.templateDb, paths.databaseFile());
        QFile::setPermissions(paths.databaseFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    bool registerAllScreens = true;   // false: only the home screen, for tests of the menu itself
    TempFolder folder;
    Paths paths;
    SettableClock clock{at(2024, 3, 5, 14, 30)};
    RecordingLauncher launcher;
    RecordingPhotoLibrary photos;
    std::unique_ptr<VayloDiary> app;
};

} // namespace vaylo::test
