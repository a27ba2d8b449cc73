import QtQuick
import VayloDiary

MenuItemBase {
    label: qsTr("Reports")
    mark: Theme.rest
}
