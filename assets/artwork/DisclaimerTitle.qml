import QtQuick
import VayloDiary

PopupTitleBase {
    text: "Before you begin"
}
