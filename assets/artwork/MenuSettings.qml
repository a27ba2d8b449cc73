import QtQuick
import VayloDiary

MenuItemBase {
    label: qsTr("Settings")
    mark: Theme.notSet
}
