import QtQuick
import VayloDiary

ActivityButtonBase {
    label: qsTr("Low")
    levelColor: Theme.low
}
