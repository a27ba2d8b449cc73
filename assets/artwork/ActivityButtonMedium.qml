import QtQuick
import VayloDiary

ActivityButtonBase {
    label: qsTr("Medium")
    levelColor: Theme.medium
}
