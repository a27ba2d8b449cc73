#pragma once

#include <QString>

#include <optional>

namespace vaylo {

// The seven items of the bottom menu, in their order on screen.
enum class Destination { Home, Diary, Reports, Archive, NewDiary, EditDate, Settings };

inline constexpr Destination allDestinations[] = {Destination::Home,     Destination::Diary,    Destination::Reports,
                                                  Destination::Archive,  Destination::NewDiary, Destination::EditDate,
                                                  Destination::Settings};

// The element name of an item: "menu_home", "menu_diary", ...
QString menuItemName(Destination d);
// What a screen reader says for the item: "Home", "Diary", ...
QString menuItemLabel(Destination d);
std::optional<Destination> destinationFromItemName(const QString &name);

} // namespace vaylo
