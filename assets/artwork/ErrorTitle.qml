import QtQuick
import VayloDiary

PopupTitleBase {
    text: "Something is missing"
}
