import QtQuick
import VayloDiary

PopupTitleBase {
    text: qsTr("Your backup is restored")
}
