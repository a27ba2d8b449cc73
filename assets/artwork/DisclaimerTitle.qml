import QtQuick
import VayloDiary

PopupTitleBase {
    text: qsTr("Before you begin")
}
