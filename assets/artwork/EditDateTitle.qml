import QtQuick
import VayloDiary

// The editing screen's title.
Column {
    width: 1800
    spacing: 24
    PopupTitleBase {
        width: parent.width
        text: qsTr("Edit Date")
    }
    IntroTextBase {
        width: parent.width
        text: qsTr("Choose any day of your diary so far to look at it again or change what you recorded.")
    }
}
