import QtQuick
import VayloDiary

PopupTitleBase {
    text: qsTr("Your clinic report")
}
