/*
 * Keeps the bottom menu's state and turns item presses into a change of screen. State changes go
 * through setState, which also updates the shared menuOpen flag and signals the properties; where
 * an item leads is decided by the current screen.
 */
#include "app/BottomMenu.h"

#include "app/VayloDiary.h"

namespace vaylo {

BottomMenu::BottomMenu(VayloDiary &app) : m_app(app) {}

void BottomMenu::setState(State s, const char *buttonText)
{
    m_state = s;
    m_buttonText = buttonText;
    // Set before the signal, so that whoever reacts to it finds the state, the text and this flag
    // in agreement.
    m_app.state.menuOpen = s == State::Open;
    emit changed();
}

void BottomMenu::menu()
{
    setState(State::Open, QT_TR_NOOP("CLOSE"));
}

void BottomMenu::removeMenu()
{
    setState(State::Closed, QT_TR_NOOP("MENU"));
}

void BottomMenu::completelyRemoveMenu()
{
    // Keeps the last button text, as no button is shown.
    setState(State::Absent, m_buttonText);
}

void BottomMenu::showClosed()
{
    // Where menu() then removeMenu() end, without building the open menu's items in between.
    removeMenu();
}

void BottomMenu::menuButtonPressed()
{
    if (m_state == State::Closed)
        menu();
    else if (m_state == State::Open)
        removeMenu();
}

void BottomMenu::itemPressed(const QString &itemName)
{
    if (m_state != State::Open)
        return;
    const auto d = destinationFromItemName(itemName);
    ScreenController *screen = m_app.screen();
    // With d known to hold a value, an empty ownMenuItem() cannot equal it, so a screen without
    // its own item is not stopped here.
    if (!d || !screen || screen->ownMenuItem() == d)
        return;
    screen->leaveTo(screen->menuRoute(*d));
}

QString BottomMenu::ownItem() const
{
    ScreenController *screen = m_app.screen();
    if (!screen || !screen->ownMenuItem())
        return {};
    return menuItemName(*screen->ownMenuItem());
}

QStringList BottomMenu::activeItems() const
{
    QStringList items;
    ScreenController *screen = m_app.screen();
    if (!screen)
        return items;
    for (Destination d : allDestinations) {
        // Tests the screen's route for the item, the same one itemPressed follows, not the bare
        // destination.
        if (screen->ownMenuItem() != d && m_app.hasScreen(screen->menuRoute(d)))
            items << menuItemName(d);
    }
    return items;
}

} // namespace vaylo
