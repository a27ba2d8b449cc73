import QtQuick
import VayloDiary

PopupTitleBase {
    text: qsTr("Delete this diary?")
}
