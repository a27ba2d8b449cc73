/*
 * Moves the app from one screen to the next: leaveTo() and leaveFor() tidy the bottom menu and the
 * screen first and then call the app, which calls makeInactive() on the screen being left before
 * it builds the next one.
 */
#include "app/ScreenController.h"

#include "app/VayloDiary.h"

namespace vaylo {

Operation operationFor(Destination d)
{
    switch (d) {
    case Destination::Home: return Operation::Main;
    case Destination::Diary: return Operation::ContinueDiary;
    case Destination::Reports: return Operation::Reports;
    case Destination::Archive: return Operation::Archive;
    case Destination::NewDiary: return Operation::NewDiaryPage;
    case Destination::EditDate: return Operation::EditDate;
    case Destination::Settings: return Operation::SettingsPage;
    }
    return Operation::Main;
}

ScreenController::ScreenController(VayloDiary &app) : m_app(app) {}

ScreenController::~ScreenController() = default;

void ScreenController::makeInactive()
{
    if (!m_whileActive)
        return;
    // Reset first, so isActive() is already false when madeInactive() runs.
    m_whileActive.reset();
    madeInactive();
}

void ScreenController::leaveTo(Operation next)
{
    if (!m_app.hasScreen(next))
        return;
    // Reached only when the next screen exists; otherwise the menu and this screen stay as they
    // are.
    beforeLeaving();
    m_app.enter(next);
}

void ScreenController::leaveFor(const ScreenFactory &next)
{
    beforeLeaving();
    m_app.enterScreen(next);
}

void ScreenController::beforeLeaving()
{
    m_app.bottomMenu().completelyRemoveMenu();
    tidyUp();
}

bool ScreenController::blocked() const
{
    return m_app.popups().isOpen();
}

void ScreenController::showClosedMenu()
{
    m_app.bottomMenu().showClosed();
}

} // namespace vaylo
