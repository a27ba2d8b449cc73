import QtQuick
import VayloDiary

PopupTitleBase {
    text: "Your diary is safe"
}
