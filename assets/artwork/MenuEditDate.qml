import QtQuick
import VayloDiary

MenuItemBase {
    label: qsTr("Edit Date")
    mark: Theme.high
}
