import QtQuick
import VayloDiary

// The day list of the recording or the editing screen, above the closed menu.
Item {
    id: root
    required property DayFlowScreen controller
    anchors.fill: parent

    readonly property bool recording: controller.listOfDaysToRecord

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
