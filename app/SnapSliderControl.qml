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

    // What assistive technology reads and sets: the value, in the slider's own steps.
    property real value: slider.value
    property real from: 0
    property real to: slider.maximumValue
    property real stepSize: slider.stepSize
    onValueChanged: {
        if (value !== slider.value) {
            slider.setValueByUser(Math.round(value))
            // A value set from outside replaced the binding; follow the slider again.
            value = Qt.binding(() => slider.value)
        }
    }

    width: slider.trackLength + 300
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

        MouseArea {
            id: drag
            anchors.fill: parent
            anchors.margins: -16
            drag.target: ball
            drag.axis: Drag.XAxis
            drag.minimumX: -ball.width / 2
            drag.maximumX: root.slider.dragLimit - ball.width / 2
            drag.threshold: 0
            onReleased: {
                root.slider.release(ball.x + ball.width / 2)
                ball.x = Qt.binding(() => root.slider.offset - ball.width / 2)
            }
            // A drag taken away by the system sets nothing; the knob goes back to its place.
            onCanceled: ball.x = Qt.binding(() => root.slider.offset - ball.width / 2)
        }
    }

    BaselineSetupDisplay {
        id: display
        objectName: root.displayName
        x: root.slider.trackLength + 80
        anchors.verticalCenter: parent.verticalCenter
        text: root.slider.text
    }
}
