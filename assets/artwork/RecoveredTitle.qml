import QtQuick
import VayloDiary

PopupTitleBase {
    text: qsTr("Your diary is safe")
}
