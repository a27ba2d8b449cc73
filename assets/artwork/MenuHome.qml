import QtQuick
import VayloDiary

MenuItemBase {
    label: qsTr("Home")
    mark: Theme.yellow
}
