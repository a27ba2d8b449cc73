import QtQuick
import QtQuick.Layouts
import VayloDiary

// Shown when the diary file cannot be created or opened.
Item {
    id: root
    required property StartupProblemScreen controller
    anchors.fill: parent

    // The design when the window is wide; one scrolling column in the narrow layouts.
    Loader {
        anchors.fill: parent
        sourceComponent: WindowClass.narrow ? narrowLayout : designLayout
    }

    Component {
        id: designLayout
        Item {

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
                    text: qsTr("Diary file: ") + root.controller.filePath
                }
                LargeYellowButton {
                    objectName: "yellowButton2"
                    text: qsTr("FEEDBACK")
                    onPressed: root.controller.feedbackPressed()
                }
            }
        }
    }

    Component {
        id: narrowLayout
        NarrowPage {
            NarrowLogo {}
            PopupTitleBase {
                objectName: "problemTitle"
                Layout.fillWidth: true
                text: root.controller.title
            }
            IntroTextBase {
                objectName: "problemText"
                Layout.fillWidth: true
                text: root.controller.message
            }
            IntroTextBase {
                objectName: "problemFile"
                Layout.fillWidth: true
                font.pixelSize: Theme.typeSecondary
                color: Theme.mutedText
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                text: qsTr("Diary file: ") + root.controller.filePath
            }
            LargeYellowButton {
                objectName: "yellowButton2"
                Layout.fillWidth: true
                text: qsTr("FEEDBACK")
                onPressed: root.controller.feedbackPressed()
            }
        }
    }
}
