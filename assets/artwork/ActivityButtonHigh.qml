import QtQuick
import VayloDiary

ActivityButtonBase {
    label: qsTr("High")
    levelColor: Theme.high
}
