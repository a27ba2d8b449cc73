import QtQuick
import VayloDiary

PopupTitleBase {
    text: qsTr("Go back to this backup?")
}
