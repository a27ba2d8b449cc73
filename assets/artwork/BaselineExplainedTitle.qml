import QtQuick
import VayloDiary

// The title of the pop-up that explains the calculated baseline.
PopupTitleBase {
    text: qsTr("How your calculated baseline was worked out")
}
