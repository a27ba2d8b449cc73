import QtQuick
import VayloDiary

PopupTitleBase {
    text: "A picture of this screen"
}
