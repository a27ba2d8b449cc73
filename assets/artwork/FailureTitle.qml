import QtQuick
import VayloDiary

PopupTitleBase {
    text: qsTr("That did not work")
}
