import QtQuick
import VayloDiary

MenuItemBase {
    label: qsTr("Archive")
    mark: Theme.sleep
}
