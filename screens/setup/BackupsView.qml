import QtQuick
import QtQuick.Layouts
import VayloDiary

// The backups: one button per backup, newest first, in a list that scrolls when long; beside
// it "Back up now" and "Save backup file" (or, before any diary exists, "Back").
Item {
    id: root
    required property BackupsScreen controller
    anchors.fill: parent

    // The design when the window is wide; one scrolling column in the narrow layouts.
    Loader {
        anchors.fill: parent
        sourceComponent: WindowClass.narrow ? narrowLayout : designLayout
    }

    Component {
        id: designLayout
        Item {

            BackupsTitle {
                id: backupsTitle
                objectName: "backupsTitle"
                x: Theme.margin
                y: 72
                width: Theme.designWidth - 2 * Theme.margin
                newDevice: !root.controller.hasDiary
            }

            NoBackupsText {
                objectName: "noBackupsText"
                visible: root.controller.noBackups
                x: Theme.margin
                y: list.y
                width: root.controller.buttonWidth
                newDevice: !root.controller.hasDiary
            }

            Flickable {
                id: list
                objectName: "backupList"
                visible: !root.controller.noBackups
                x: Theme.margin
                y: backupsTitle.y + backupsTitle.height + 80
                // Room beside the buttons for the position mark.
                width: root.controller.buttonWidth + 48
                // Down to just above the closed menu bar, or the bottom margin without one.
                height: Theme.designHeight - y - (root.controller.hasDiary ? 180 : Theme.margin)
                contentWidth: width
                contentHeight: root.controller.listHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentHeight > height

                Repeater {
                    model: root.controller.backupList
                    BackupButton {
                        required property var modelData
                        required property int index
                        objectName: "backupButton" + index
                        y: modelData.y
                        width: root.controller.buttonWidth
                        height: root.controller.buttonHeight
                        text: modelData.label
                        holds: modelData.holds
                        onPressed: root.controller.backupPressed(index)
                    }
                }
            }
            ScrollMark {
                objectName: "backupScrollMark"
                flickable: list
            }

            Column {
                x: list.x + list.width + 120
                y: list.y
                spacing: 64
                readonly property real buttonWidth: Theme.designWidth - Theme.margin - x

                LargeYellowButton {
                    objectName: "backUpNow"
                    visible: root.controller.hasDiary
                    width: parent.buttonWidth
                    text: qsTr("Back up now")
                    onPressed: root.controller.backUpNowPressed()
                }
                LargeYellowButton {
                    objectName: "saveBackupFile"
                    visible: root.controller.hasDiary
                    width: parent.buttonWidth
                    text: qsTr("Save backup file")
                    onPressed: root.controller.saveBackupFilePressed()
                }
                LargeYellowButton {
                    objectName: "backButton"
                    visible: !root.controller.hasDiary
                    width: parent.buttonWidth
                    text: qsTr("Back")
                    onPressed: root.controller.backPressed()
                }
                // What the screen is doing, once it takes longer than a moment.
                IntroTextBase {
                    objectName: "backupsProgress"
                    visible: text !== ""
                    width: parent.buttonWidth
                    text: root.controller.progressText
                    font.italic: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }

                // Files named as backups that are not offered; a press tells why.
                IntroTextBase {
                    objectName: "skippedFiles"
                    visible: text !== ""
                    width: parent.buttonWidth
                    text: root.controller.skippedText
                    font.underline: true
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    Accessible.onPressAction: root.controller.skippedPressed()
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.controller.skippedPressed()
                    }
                }
            }
        }
    }

    Component {
        id: narrowLayout
        NarrowPage {
            BackupsTitle {
                objectName: "backupsTitle"
                Layout.fillWidth: true
                newDevice: !root.controller.hasDiary
            }
            LargeYellowButton {
                objectName: "backUpNow"
                visible: root.controller.hasDiary
                Layout.fillWidth: true
                text: qsTr("Back up now")
                onPressed: root.controller.backUpNowPressed()
            }
            LargeYellowButton {
                objectName: "saveBackupFile"
                visible: root.controller.hasDiary
                Layout.fillWidth: true
                text: qsTr("Save backup file")
                onPressed: root.controller.saveBackupFilePressed()
            }
            LargeYellowButton {
                objectName: "backButton"
                visible: !root.controller.hasDiary
                Layout.fillWidth: true
                text: qsTr("Back")
                onPressed: root.controller.backPressed()
            }
            // What the screen is doing, once it takes longer than a moment.
            IntroTextBase {
                objectName: "backupsProgress"
                visible: text !== ""
                Layout.fillWidth: true
                text: root.controller.progressText
                font.italic: true
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            // Files named as backups that are not offered; a press tells why.
            IntroTextBase {
                objectName: "skippedFiles"
                visible: text !== ""
                Layout.fillWidth: true
                Layout.minimumHeight: Theme.touchNarrow
                text: root.controller.skippedText
                font.underline: true
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: root.controller.skippedPressed()
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.controller.skippedPressed()
                }
            }
            NoBackupsText {
                objectName: "noBackupsText"
                visible: root.controller.noBackups
                Layout.fillWidth: true
                newDevice: !root.controller.hasDiary
            }
            // The backups, newest first, one full-width row each; the page scrolls.
            ColumnLayout {
                objectName: "backupList"
                visible: !root.controller.noBackups
                Layout.fillWidth: true
                Layout.topMargin: Theme.space2
                spacing: Theme.touchGap
                Repeater {
                    model: root.controller.backupList
                    BackupButton {
                        required property var modelData
                        required property int index
                        objectName: "backupButton" + index
                        Layout.fillWidth: true
                        Layout.preferredHeight: implicitHeight
                        text: modelData.label
                        holds: modelData.holds
                        onPressed: root.controller.backupPressed(index)
                    }
                }
            }
        }
    }
}
