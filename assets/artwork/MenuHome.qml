import QtQuick
import VayloDiary

MenuItemBase {
    label: "Home"
    mark: Theme.yellow
}
