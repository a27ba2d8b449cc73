import QtQuick
import VayloDiary

PopupTitleBase {
    text: "Restoring your backup"
}
