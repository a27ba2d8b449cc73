#include "app/HomeScreen.h"
#include "app/VayloDiary.h"

namespace vaylo {

void registerScreens(VayloDiary &app)
{
    app.registerScreen(Operation::Main, [](VayloDiary &a) { return std::make_unique<HomeScreen>(a); });
}

} // namespace vaylo
