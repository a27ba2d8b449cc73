import QtQuick
import VayloDiary

PopupTitleBase {
    text: qsTr("Files that are not backups")
}
