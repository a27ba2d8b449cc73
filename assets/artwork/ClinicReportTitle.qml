import QtQuick
import VayloDiary

PopupTitleBase {
    text: "Your clinic report"
}
