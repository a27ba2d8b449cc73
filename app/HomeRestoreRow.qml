import QtQuick
import VayloDiary

// The home screen's fourth action, on a new device with a backup file in the documents folder:
// read only when it is shown.
Row {
    id: root
    required property HomeScreen controller
    spacing: 40
    RestoreBackupIcon {
        objectName: "restoreBackup"
        anchors.verticalCenter: parent.verticalCenter
        onPressed: root.controller.restoreBackupPressed()
    }
    LargeYellowButton {
        objectName: "yellowButton4"
        width: 700
        text: qsTr("RESTORE BACKUP")
        onPressed: root.controller.restoreBackupPressed()
    }
}
