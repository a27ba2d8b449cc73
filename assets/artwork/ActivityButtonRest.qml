import QtQuick
import VayloDiary

ActivityButtonBase {
    label: qsTr("Rest")
    levelColor: Theme.rest
}
