import QtQuick
import VayloDiary

PopupTitleBase {
    text: qsTr("Your backup file is saved")
}
