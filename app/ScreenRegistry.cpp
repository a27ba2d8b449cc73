/*
 * Gives the app a factory for each screen operation, and one for the recovery page. Nothing is
 * built here: the app runs a factory at each entry, so every visit gets a new controller. This has
 * to happen before the diary is opened, since start-up looks up the home and recovery factories.
 */
#include "app/HomeScreen.h"
#include "app/VayloDiary.h"
#include "screens/archive/ArchiveScreen.h"
#include "screens/archive/NewDiaryPage.h"
#include "screens/reports/ReportsScreen.h"
#include "screens/setup/BackupsScreen.h"
#include "screens/setup/RecoveryPage.h"
#include "screens/setup/SettingsPage.h"
#include "screens/setup/SetupWizard.h"
#include "screens/recording/DayFlowScreen.h"

namespace vaylo {

void registerScreens(VayloDiary &app)
{
    app.registerScreen(Operation::Main, [](VayloDiary &a) { return std::make_unique<HomeScreen>(a); });
    // Kept apart from the operations: start-up enters it in place of the home screen while a
    // recovery is pending.
    app.setRecoveryScreen([](VayloDiary &a) { return std::make_unique<RecoveryPage>(a); });
    app.registerScreen(Operation::FirstNewDiary, [](VayloDiary &a) { return std::make_unique<SetupWizard>(a); });
    app.registerScreen(Operation::SettingsPage, [](VayloDiary &a) { return std::make_unique<SettingsPage>(a); });
    app.registerScreen(Operation::Backups, [](VayloDiary &a) { return std::make_unique<BackupsScreen>(a); });
    app.registerScreen(Operation::NewDiaryPage, [](VayloDiary &a) { return std::make_unique<NewDiaryPage>(a); });
    app.registerScreen(Operation::Archive, [](VayloDiary &a) { return std::make_unique<ArchiveScreen>(a); });
    app.registerScreen(Operation::ContinueDiary, [](VayloDiary &a) { return std::make_unique<DayFlowScreen>(a, DayFlow::recording()); });
    app.registerScreen(Operation::EditDate, [](VayloDiary &a) { return std::make_unique<DayFlowScreen>(a, DayFlow::editing()); });
    // The reported diary is chosen inside the factory, at each entry, not once at registration.
    app.registerScreen(Operation::Reports, [](VayloDiary &a) { return std::make_unique<ReportsScreen>(a, ReportedDiary::current(a)); });
}

} // namespace vaylo
