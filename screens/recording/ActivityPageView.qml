import QtQuick
import VayloDiary

// The activity page: the day's 48 half-hours as circles in two blocks of twelve hours, the five
// level buttons and the next arrow. A press that moves across the circles paints each one it
// passes; which circle lies under a point is the page's business, not the view's.
Item {
    id: root
    required property DayFlowScreen controller
    required property ActivityPage page
    anchors.fill: parent

    ContinueDiaryTitle {
        objectName: "continueDiaryTitle"
        x: Theme.margin
        y: 40
        titleDate: root.controller.titleDate
    }

    ActivityHoursAM {
        objectName: "activityHoursAM"
        y: root.page ? root.page.blockTop(0) - root.page.circleDiameter / 2 - height - 8 : 0
        firstColumnX: root.page ? root.page.firstColumnX : 0
        columnPitch: root.page ? root.page.columnPitch : 150
    }
    ActivityHoursPM {
        objectName: "activityHoursPM"
        y: root.page ? root.page.blockTop(1) - root.page.circleDiameter / 2 - height - 8 : 0
        firstColumnX: root.page ? root.page.firstColumnX : 0
        columnPitch: root.page ? root.page.columnPitch : 150
    }

    Repeater {
        model: root.page ? 48 : 0
        ActivityCircle {
            required property int index
            readonly property point centre: root.page.circleCentre(index)
            objectName: "activityCircle" + index
            width: root.page.circleDiameter
            x: centre.x - width / 2
            y: centre.y - height / 2
            state: root.page.circleStates[index]
            accessibleName: root.page.circleNames[index]
            onPressed: root.page.circlePressed(index)
        }
    }

    // The bottom edge of the afternoon block's lower circles.
    readonly property real circlesBottom: page ? page.blockTop(1) + page.rowPitch + page.circleDiameter / 2 : 0

    // Takes presses over both blocks and hands their design points to the page.
    MouseArea {
        id: strokes
        objectName: "activityStrokes"
        x: 0
        y: root.page ? root.page.blockTop(0) - root.page.circleDiameter / 2 - 20 : 0
        width: parent.width
        height: root.circlesBottom + 20 - y
        preventStealing: true
        Accessible.ignored: true
        onPressed: (mouse) => root.page.strokeStarted(mouse.x + x, mouse.y + y)
        onPositionChanged: (mouse) => root.page.strokeMoved(mouse.x + x, mouse.y + y)
        onReleased: root.page.strokeEnded()
        onCanceled: root.page.strokeEnded()
    }

    Row {
        id: levels
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.circlesBottom + 90
        spacing: 40
        ActivityButtonSleep {
            objectName: "activityButtonSleep"
            inUse: root.page && root.page.activeButton === "sleep"
            onPressed: root.page.levelPressed("sleep")
        }
        ActivityButtonRest {
            objectName: "activityButtonRest"
            inUse: root.page && root.page.activeButton === "rest"
            onPressed: root.page.levelPressed("rest")
        }
        ActivityButtonLow {
            objectName: "activityButtonLow"
            inUse: root.page && root.page.activeButton === "low"
            onPressed: root.page.levelPressed("low")
        }
        ActivityButtonMedium {
            objectName: "activityButtonMedium"
            inUse: root.page && root.page.activeButton === "medium"
            onPressed: root.page.levelPressed("medium")
        }
        ActivityButtonHigh {
            objectName: "activityButtonHigh"
            inUse: root.page && root.page.activeButton === "high"
            onPressed: root.page.levelPressed("high")
        }
    }

    // Copies the latest earlier recorded day; any circle can still be changed before the arrow.
    MediumYellowButton {
        objectName: "sameAsButton"
        visible: root.page && root.page.sameAsText !== ""
        x: Theme.margin
        anchors.verticalCenter: nextPage.verticalCenter
        width: 760
        height: 110
        text: root.page ? root.page.sameAsText : ""
        onPressed: root.page.sameAsPressed()
    }

    NextPage {
        id: nextPage
        objectName: "next_page"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        onPressed: root.controller.nextPressed01()
    }
}
