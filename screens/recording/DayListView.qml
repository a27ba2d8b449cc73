import QtQuick
import QtQuick.Layouts
import VayloDiary

// The day list of the recording or the editing screen, above the closed menu. In a narrow window
// it is one scrolling column: the title, then the days as full-size buttons, two or more to a row.
Item {
    id: root
    required property DayFlowScreen controller
    anchors.fill: parent

    readonly property bool recording: controller.listOfDaysToRecord

    Loader {
        anchors.fill: parent
        sourceComponent: WindowClass.narrow ? narrowLayout : wideLayout
    }

    Component {
        id: wideLayout
        Item {
            Column {
                x: Theme.margin
                y: 72
                width: parent.width - 2 * Theme.margin
                spacing: 56

                ContinueTitle2 {
                    objectName: "continueTitle2"
                    visible: root.recording && root.controller.listState !== "diaryComplete"
                    width: parent.width
                    continueText: root.controller.continueText
                }
                EditDateTitle {
                    objectName: "editDateTitle"
                    visible: !root.recording
                    width: parent.width
                }
                UpToDate {
                    objectName: "upToDate"
                    visible: root.controller.listState === "upToDate"
                }
                DiaryComplete {
                    objectName: "diaryComplete"
                    visible: root.controller.listState === "diaryComplete"
                }

                // Four to a row, in day order; the longest diary fits without scrolling.
                Grid {
                    objectName: "dayButtons"
                    visible: root.controller.dayButtons.length > 0
                    columns: 4
                    columnSpacing: 32
                    rowSpacing: 22
                    Repeater {
                        model: root.controller.dayButtons
                        MediumYellowButton {
                            required property var modelData
                            objectName: "mediumYellowButton" + modelData.day
                            width: 440
                            height: 120
                            dayNameOnItsOwnLine: true
                            text: modelData.label
                            onPressed: root.controller.dayPressed(modelData.day)
                        }
                    }
                }
            }
        }
    }

    Component {
        id: narrowLayout
        NarrowPage {
            id: narrowPage
            ContinueTitle2 {
                Layout.fillWidth: true
                visible: root.recording && root.controller.listState !== "diaryComplete"
                objectName: "continueTitle2"
                continueText: root.controller.continueText
            }
            EditDateTitle {
                Layout.fillWidth: true
                visible: !root.recording
                objectName: "editDateTitle"
            }
            UpToDate {
                Layout.fillWidth: true
                visible: root.controller.listState === "upToDate"
                objectName: "upToDate"
            }
            DiaryComplete {
                Layout.fillWidth: true
                visible: root.controller.listState === "diaryComplete"
                objectName: "diaryComplete"
            }

            // In day order, as many to a row as the width holds at a comfortable size.
            GridLayout {
                id: days
                objectName: "dayButtons"
                visible: root.controller.dayButtons.length > 0
                Layout.fillWidth: true
                columns: Math.max(2, Math.floor((width + Theme.touchGap) / (150 + Theme.touchGap)))
                columnSpacing: Theme.touchGap
                rowSpacing: Theme.touchGap
                Repeater {
                    model: root.controller.dayButtons
                    ScaledArtwork {
                        id: cell
                        required property var modelData
                        Layout.fillWidth: true
                        Layout.preferredWidth: 150
                        artworkScale: 0.4
                        MediumYellowButton {
                            objectName: "mediumYellowButton" + cell.modelData.day
                            height: 140
                            dayNameOnItsOwnLine: true
                            text: cell.modelData.label
                            onPressed: root.controller.dayPressed(cell.modelData.day)
                        }
                    }
                }
            }
        }
    }
}
