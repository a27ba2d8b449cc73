import QtQuick
import VayloDiary

PopupTitleBase {
    text: qsTr("Something is missing")
}
