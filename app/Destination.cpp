/*
 * Maps each menu destination to a fixed element name and a translated label, and turns an element
 * name back into its destination by searching those same names.
 */
#include "app/Destination.h"

#include <QCoreApplication>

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
    // Reached only by a value that is none of the enumerators, such as a cast integer.
    return {};
}

// Translated anew on each call, so a label fetched before a language change keeps its old text.
QString menuItemLabel(Destination d)
{
    switch (d) {
    case Destination::Home: return QCoreApplication::translate("Menu", "Home");
    case Destination::Diary: return QCoreApplication::translate("Menu", "Diary");
    case Destination::Reports: return QCoreApplication::translate("Menu", "Reports");
    case Destination::Archive: return QCoreApplication::translate("Menu", "Archive");
    case Destination::NewDiary: return QCoreApplication::translate("Menu", "New Diary");
    case Destination::EditDate: return QCoreApplication::translate("Menu", "Edit Date");
    case Destination::Settings: return QCoreApplication::translate("Menu", "Settings");
    }
    return {};
}

std::optional<Destination> destinationFromItemName(const QString &name)
{
    // A destination missing from allDestinations is never found here, even if it has a name above.
    // The match is exact and case-sensitive: "menu_diary" fails against "menu_home", then returns
    // Diary.
    for (Destination d : allDestinations) {
        if (menuItemName(d) == name)
            return d;
    }
    // An empty name ends here too, since no listed destination has an empty one.
    return std::nullopt;
}

} // namespace vaylo
