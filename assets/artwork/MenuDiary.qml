import QtQuick
import VayloDiary

MenuItemBase {
    label: qsTr("Diary")
    mark: Theme.low
}
