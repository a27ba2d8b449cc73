import QtQuick
import VayloDiary

PopupTitleBase {
    text: qsTr("A picture of this screen")
}
