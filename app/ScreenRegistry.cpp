#include "app/HomeScreen.h"
#include "app/VayloDiary.h"
#include "screens/setup/SettingsPage.h"
#include "screens/setup/SetupWizard.h"

namespace vaylo {

void registerScreens(VayloDiary &app)
{
    app.registerScreen(Operation::Main, [](VayloDiary &a) { return std::make_unique<HomeScreen>(a); });
    app.registerScreen(Operation::FirstNewDiary, [](VayloDiary &a) { return std::make_unique<SetupWizard>(a); });
    app.registerScreen(Operation::SettingsPage, [](VayloDiary &a) { return std::make_unique<SettingsPage>(a); });
}

} // namespace vaylo
