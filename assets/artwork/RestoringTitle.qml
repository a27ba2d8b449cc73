import QtQuick
import VayloDiary

PopupTitleBase {
    text: qsTr("Restoring your backup")
}
