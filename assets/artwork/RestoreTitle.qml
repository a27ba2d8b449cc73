import QtQuick
import VayloDiary

PopupTitleBase {
    text: "Go back to this backup?"
}
