import QtQuick
import VayloDiary

// Shown when the diary file cannot be created or opened.
Item {
    id: root
    required property StartupProblemScreen controller
    anchors.fill: parent

    Logo {
        objectName: "logo"
        x: Theme.margin
        y: 72
    }
    Column {
        x: Theme.margin
        y: 320
        width: parent.width - 2 * Theme.margin
        spacing: 48
        PopupTitleBase {
            objectName: "problemTitle"
            width: parent.width
            text: root.controller.title
        }
        IntroTextBase {
            objectName: "problemText"
            width: 1500
            text: root.controller.message
        }
        IntroTextBase {
            objectName: "problemFile"
            width: 1700
            font.pixelSize: Theme.smallSize
            color: Theme.mutedText
            text: "Diary file: " + root.controller.filePath
        }
        LargeYellowButton {
            objectName: "yellowButton2"
            text: "FEEDBACK"
            onPressed: root.controller.feedbackPressed()
        }
    }
}
