import QtQuick
import VayloDiary

ActivityButtonBase {
    label: qsTr("Sleep")
    levelColor: Theme.sleep
}
