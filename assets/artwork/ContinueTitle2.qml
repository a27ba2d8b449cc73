import QtQuick
import VayloDiary

// The recording screen's title with its paragraph; code sets continueText.
Column {
    id: root
    property alias continueText: continueText.text
    width: 1800
    spacing: 24
    PopupTitleBase {
        width: parent.width
        text: qsTr("Continue Diary")
    }
    IntroTextBase {
        id: continueText
        objectName: "continueText"
        width: parent.width
    }
}
