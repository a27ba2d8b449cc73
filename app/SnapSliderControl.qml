import QtQuick
import VayloDiary

// A snap slider: its track, its knob and the display of its value. The knob follows the finger
// along the track only, up to the slider's drag limit, and snaps on release.
// Placed at the track's start; the display stands to the right of the track.
Item {
    id: root
    required property SnapSlider slider
    property string barName: "estimatedBaselineBar"
    property string ballName: "estimatedBaselineBall"
    property string displayName: "baselineSetupDisplay"
    property int ballSize: 96
    // Where the value display stands right of the track's end, and how wide it is.
    property int displayGap: 80
    property int displayWidth: 220

    // What assistive technology reads and sets: the value, in the slider's own steps.
    property real value: slider.value
    property real from: 0
    property real to: slider.maximumValue
    // The names Qt's accessibility bridge reads for the range.
    property real minimumValue: 0
    property real maximumValue: slider.maximumValue
    property real stepSize: slider.stepSize
    onValueChanged: {
        if (value !== slider.value) {
            slider.setValueByUser(Math.round(value))
            // A value set from outside replaced the binding; follow the slider again.
            value = Qt.binding(() => slider.value)
        }
    }

    width: slider.trackLength + displayGap + displayWidth
    height: Math.max(ballSize, display.height)
    Accessible.role: Accessible.Slider
    Accessible.name: slider.label
    Accessible.description: slider.text
    Accessible.onIncreaseAction: slider.stepUp()
    Accessible.onDecreaseAction: slider.stepDown()

    EstimatedBaselineBar {
        id: bar
        objectName: root.barName
        x: 0
        width: root.slider.trackLength
        anchors.verticalCenter: parent.verticalCenter
        limit: root.slider.dragLimit
        marks: root.slider.snapOffsets
    }

    EstimatedBaselineBall {
        id: ball
        objectName: root.ballName
        width: root.ballSize
        height: root.ballSize
        x: root.slider.offset - width / 2
        anchors.verticalCenter: parent.verticalCenter
        pressed: drag.pressed

        // The knob follows the finger from the first move on (a drag target would only start
        // following after it), horizontally, between the track's start and the drag limit.
        MouseArea {
            id: drag
            anchors.fill: parent
            anchors.margins: -16
            preventStealing: true
            property real grabX: 0
            property real startX: 0
            function follow() {
                ball.x = Qt.binding(() => root.slider.offset - ball.width / 2)
            }
            onPressed: (mouse) => {
                grabX = mapToItem(root, mouse.x, mouse.y).x
                startX = ball.x
                ball.x = startX
            }
            onPositionChanged: (mouse) => {
                const x = startX + mapToItem(root, mouse.x, mouse.y).x - grabX
                ball.x = Math.max(-ball.width / 2, Math.min(root.slider.dragLimit - ball.width / 2, x))
            }
            onReleased: {
                root.slider.release(ball.x + ball.width / 2)
                follow()
            }
            // A drag taken away by the system sets nothing; the knob goes back to its place.
            onCanceled: follow()
        }
    }

    BaselineSetupDisplay {
        id: display
        objectName: root.displayName
        x: root.slider.trackLength + root.displayGap
        width: root.displayWidth
        anchors.verticalCenter: parent.verticalCenter
        text: root.slider.text
    }
}
