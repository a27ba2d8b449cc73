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
    property int displayWidth: 200

    // What assistive technology reads and sets: the value, in the slider's own steps.
    property real value: slider.value
    property real from: 0
    property real to: slider.maximumValue
    onValueChanged: if (value !== slider.value) slider.setValueByUser(Math.round(value))

    width: slider.trackLength + displayGap + displayWidth
    height: ballSize
    Accessible.role: Accessible.Slider
    Accessible.name: slider.label
    Accessible.description: slider.text
    Accessible.onIncreaseAction: slider.stepUp()
    Accessible.onDecreaseAction: slider.stepDown()

    Rectangle {
        id: bar
        objectName: root.barName
        x: 0
        width: root.slider.trackLength
        height: 16
        radius: 8
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.line
        Accessible.ignored: true
        Rectangle {
            width: root.slider.dragLimit
            height: parent.height
            radius: 8
            color: Theme.deselected
            border.color: Theme.line
        }
    }

    Rectangle {
        id: ball
        objectName: root.ballName
        width: root.ballSize
        height: root.ballSize
        radius: width / 2
        x: root.slider.offset - width / 2
        anchors.verticalCenter: parent.verticalCenter
        color: drag.pressed ? Theme.yellowPressed : Theme.yellow
        border.color: Theme.frame
        border.width: 3
        Accessible.ignored: true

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
        }
    }

    Rectangle {
        id: display
        objectName: root.displayName
        x: root.slider.trackLength + root.displayGap
        width: root.displayWidth
        height: 110
        radius: Theme.radius
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.surface
        border.color: Theme.line
        border.width: 2
        Accessible.ignored: true
        Text {
            objectName: "buttonText"
            anchors.centerIn: parent
            text: root.slider.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.buttonSize
            font.weight: Font.Bold
            color: Theme.text
        }
    }
}
