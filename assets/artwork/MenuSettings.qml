import QtQuick
import VayloDiary

MenuItemBase {
    label: "Settings"
    mark: Theme.notSet
}
