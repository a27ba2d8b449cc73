#pragma once

#include "analysis/Baseline.h"
#include "app/AppState.h"
#include "app/BottomMenu.h"
#include "app/DiaryBackups.h"
#include "app/PopupLayer.h"
#include "app/ScreenController.h"
#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/Paths.h"
#include "platform/PhotoLibrary.h"
#include "platform/ScreenCapture.h"
#include "storage/SetupRecovery.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>
#include <memory>

namespace vaylo {

class DiaryDatabase;
class Reminders;
class SettingsStore;

// Builds and removes the QML view of a screen. The app runs without one in controller tests.
class ViewHost {
public:
    virtual ~ViewHost() = default;
    virtual QObject *createView(ScreenController &controller) = 0;
    // Takes the view off the screen at once; it is destroyed once the running handler returns.
    virtual void removeView(QObject *view) = 0;
    // Takes a leaving screen's view off the screen at once and destroys it, then its controller,
    // once the running handler has returned. A host with a window may wait for the next screen's
    // first frame: the user sees it sooner, and the leaving view never shows after removeView. It
    // may also keep a view between visits (ScreenController::viewKeptBetweenVisits), hidden, with
    // its controller until the next visit gives it another.
    virtual void retire(QObject *view, QObject *controller)
    {
        if (view) {
            removeView(view);
            view->deleteLater();
        }
        if (controller)
            controller->deleteLater();
    }
    // Destroys at once the views kept between visits (while their controllers are still there).
    virtual void dropKeptViews() {}
};

// The application object behind every screen: the app state, the database connection, the settings
// store, the platform services, the bottom menu, the pop-up layer and the current screen.
class VayloDiary : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("There is one app object")
    Q_PROPERTY(vaylo::ScreenController *screen READ screen NOTIFY screenChanged)
    Q_PROPERTY(vaylo::BottomMenu *bottomMenu READ bottomMenuObject CONSTANT)
    Q_PROPERTY(vaylo::PopupLayer *popups READ popupsObject CONSTANT)

public:
    struct Services {
        Clock &clock;
        Launcher &launcher;
        PhotoLibrary &photoLibrary;
        Paths paths;
    };
    using ScreenFactory = vaylo::ScreenFactory;

    explicit VayloDiary(Services services, QObject *parent = nullptr);
    ~VayloDiary() override;

    AppState state;

    // Start-up: provisions and opens the database, restores the app state from the settings store,
    // works out the day number and the calculated baseline, and enters the home screen.
    // A database that cannot be opened gets a screen of its own; the file is left as it is.
    void checkDefaultDB();
    // checkDefaultDB() in its two steps, so a window can load in between: everything but the
    // day's backup, then the day's backup.
    void openDiary();
    void beginDailyBackup();
    // todays_date = now; dayNumber from start_date.
    void calculateDayNumber();
    // calculatedBaseline and displayBaseline of the current diary.
    void calculateBaseline();
    // The figures of the last calculation, which the badge's explanation tells.
    const BaselineFigures &baselineFigures() const { return m_baselineFigures; }

    // The theme: "Low light" when the settings store says so, else the desktop's preference
    // until a choice is made.
    void applyTheme();
    // Switches the theme at once for every screen and keeps the choice in the settings store. A
    // store that cannot be written is told in a pop-up; the theme still changes until the app closes.
    void setLowLight(bool on);

    // The screen operations. An operation whose screen the app does not have does nothing.
    void main() { enter(Operation::Main); }
    void firstNewDiary() { enter(Operation::FirstNewDiary); }
    void continueDiary() { enter(Operation::ContinueDiary); }
    void editDate() { enter(Operation::EditDate); }
    void reports() { enter(Operation::Reports); }
    void settingsPage() { enter(Operation::SettingsPage); }
    void newDiaryPage() { enter(Operation::NewDiaryPage); }
    void archive() { enter(Operation::Archive); }
    bool enter(Operation op);
    // Enters a screen that no operation names (e.g. an archived diary's reports).
    void enterScreen(const ScreenFactory &factory);

    void registerScreen(Operation op, ScreenFactory factory) { m_factories[op] = std::move(factory); }
    bool hasScreen(Operation op) const { return m_factories.count(op) != 0; }

    // Tells the user that something was not saved or read; the screen stays as it is.
    void showFailure(const QString &message);

    ScreenController *screen() const { return m_screen; }
    BottomMenu &bottomMenu() { return m_menu; }
    PopupLayer &popups() { return m_popups; }
    DiaryDatabase &db();
    bool hasDatabase() const { return m_db != nullptr; }
    SettingsStore &settings();
    DiaryBackups &backups() { return *m_backups; }
    Clock &clock() { return m_services.clock; }
    Launcher &launcher() { return m_services.launcher; }
    PhotoLibrary &photoLibrary() { return m_services.photoLibrary; }
    const Paths &paths() const { return m_services.paths; }
    // What takes a picture of the screen; null while there is no window (controller tests set one).
    ScreenCapture *screenCapture() const { return m_capture; }
    void setScreenCapture(ScreenCapture *capture) { m_capture = capture; }

    // Closes the database connection (a restore replaces the file); reopenDatabase() opens it
    // again, finishes a restore whose settings are still pending and loads the diary afresh
    // (the app state as at start-up). Throws StorageError when the file cannot be opened.
    void closeDatabase();
    void reopenDatabase();

    // A set-up that start-up brought back from the database and whose length, sleep hours and
    // energy domains the user is still to confirm; null when there is none.
    const RecoveredSetup *pendingRecovery() const { return m_recovery && m_recovery->needsAnswers() ? &*m_recovery : nullptr; }
    // Stores the confirmed set-up, loads it and backs it up. Throws StorageError when the store
    // cannot be saved.
    void completeRecovery(const RecoveredSetup &answered);
    // The screen that asks for what a recovered set-up still lacks.
    void setRecoveryScreen(ScreenFactory factory) { m_recoveryScreen = std::move(factory); }

    // Why start-up could not open the diary, or empty.
    QString startupProblem() const { return m_startupProblem; }

    // A screen entered before there was a host gets its view now.
    void setViewHost(ViewHost *host);

    // The evening reminder; null where the app runs without one (controller tests).
    Reminders *reminders() const { return m_reminders; }
    void setReminders(Reminders *reminders) { m_reminders = reminders; }

signals:
    void screenChanged();

private:
    BottomMenu *bottomMenuObject() { return &m_menu; }
    PopupLayer *popupsObject() { return &m_popups; }
    void replaceScreen(const ScreenFactory &factory);
    bool provisionDatabase();
    bool openDatabase();
    // Finishes a cut-short restore, brings back a lost set-up, restores the app state and works
    // out the calculated baseline.
    void loadDiary();
    // The app state afresh from the store (the menu's state kept), with the calculated baseline.
    void reloadState();
    // Applies `change` to the store and flushes it; when the flush fails, the store's content goes
    // back to what its file still holds and the error goes on.
    void flushOrPutBack(const std::function<void(SettingsStore &)> &change);
    void restoreState();
    // Tells what start-up brought back, once the first screen is shown.
    void tellRecovery();

    Services m_services;
    std::unique_ptr<DiaryDatabase> m_db;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<DiaryBackups> m_backups;
    BottomMenu m_menu;
    PopupLayer m_popups;
    std::map<Operation, ScreenFactory> m_factories;
    QPointer<ScreenController> m_screen;
    QPointer<QObject> m_view;
    ViewHost *m_viewHost = nullptr;
    ScreenCapture *m_capture = nullptr;
    QString m_startupProblem;
    std::optional<RecoveredSetup> m_recovery;
    BaselineFigures m_baselineFigures;
    QString m_storeNotSaved;   // why a recovered or restored set-up could not be stored, or empty
    ScreenFactory m_recoveryScreen;
    Reminders *m_reminders = nullptr;
};

// Registers every screen the app has with its operation.
void registerScreens(VayloDiary &app);

} // namespace vaylo
