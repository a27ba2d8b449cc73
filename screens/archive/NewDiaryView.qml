import QtQuick
import QtQuick.Layouts
import VayloDiary

// The new-diary page: begin a new diary, keeping this one in the archive, or delete this one.
Item {
    id: root
    required property NewDiaryPage controller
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

            NewDiaryIntroText {
                objectName: "newDiaryIntroText"
                x: Theme.margin
                y: 300
                width: 900
            }

            Column {
                x: 1140
                y: 400
                spacing: 160
                LargeYellowButton {
                    objectName: "newDiaryButton"
                    width: 760
                    text: qsTr("New Diary")
                    onPressed: root.controller.newDiaryPressed()
                }
                LargeYellowButton {
                    objectName: "deleteDiaryButton"
                    width: 760
                    text: qsTr("DELETE DIARY")
                    onPressed: root.controller.deleteDiaryPressed()
                }
            }
        }
    }

    Component {
        id: narrowLayout
        NarrowPage {
            NarrowLogo {}
            NewDiaryIntroText {
                objectName: "newDiaryIntroText"
                Layout.fillWidth: true
            }
            LargeYellowButton {
                objectName: "newDiaryButton"
                Layout.fillWidth: true
                text: qsTr("New Diary")
                onPressed: root.controller.newDiaryPressed()
            }
            // Well apart from the safe choice, and unlike it: deleting loses the diary.
            LargeYellowButton {
                objectName: "deleteDiaryButton"
                Layout.fillWidth: true
                Layout.topMargin: Theme.space6
                destructive: true
                text: qsTr("DELETE DIARY")
                onPressed: root.controller.deleteDiaryPressed()
            }
        }
    }
}
