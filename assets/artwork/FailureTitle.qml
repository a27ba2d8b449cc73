import QtQuick
import VayloDiary

PopupTitleBase {
    text: "That did not work"
}
