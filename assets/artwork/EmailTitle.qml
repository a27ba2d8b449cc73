import QtQuick
import VayloDiary

PopupTitleBase {
    text: qsTr("Send your data by e-mail")
}
