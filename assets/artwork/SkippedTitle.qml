import QtQuick
import VayloDiary

PopupTitleBase {
    text: "Files that are not backups"
}
