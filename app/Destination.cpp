/*
 * Turns the bottom menu's items into their element names and spoken labels, and a name back into
 * its item. Both directions rest on the one switch in menuItemName, so a changed name needs no
 * second edit.
 */
#include "app/Destination.h"

namespace vaylo {

QString menuItemName(Destination d)
{
    switch (d) {
    case Destination::Home: return QStringLiteral("menu_home");
    case Destination::Diary: return QStringLiteral("menu_diary");
    case Destination::Reports: return QStringLiteral("menu_reports");
    case Destination::Archive: return QStringLiteral("menu_archive");
    case Destination::NewDiary: return QStringLiteral("menu_new_diary");
    case Destination::EditDate: return QStringLiteral("menu_edit_date");
    case Destination::Settings: return QStringLiteral("menu_settings");
    }
    // Reached only by a value outside the enumerators; the caller then gets a null string.
    return {};
}

QString menuItemLabel(Destination d)
{
    switch (d) {
    case Destination::Home: return QStringLiteral("Home");
    case Destination::Diary: return QStringLiteral("Diary");
    case Destination::Reports: return QStringLiteral("Reports");
    case Destination::Archive: return QStringLiteral("Archive");
    case Destination::NewDiary: return QStringLiteral("New Diary");
    case Destination::EditDate: return QStringLiteral("Edit Date");
    case Destination::Settings: return QStringLiteral("Settings");
    }
    return {};
}

std::optional<Destination> destinationFromItemName(const QString &name)
{
    // Tries each item's name in turn: "menu_reports" matches on the third pass, and an unknown
    // name yields nullopt. An item left out of allDestinations would never be found here.
    for (Destination d : allDestinations) {
        if (menuItemName(d) == name)
            return d;
    }
    return std::nullopt;
}

} // namespace vaylo
