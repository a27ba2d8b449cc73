import QtQuick
import VayloDiary

PopupTitleBase {
    text: "Delete this diary?"
}
