import QtQuick
import VayloDiary

MenuItemBase {
    label: qsTr("New Diary")
    mark: Theme.medium
}
