import QtQuick
import VayloDiary

// A snap slider in the narrow layouts: its label's value above the track at the right, a track
// the width it is given, and a knob a thumb can hold. The slider's geometry is in design units
// (SnapSlider); here it is drawn at the track's width, and a release is told back in units.
// Names, accessible value and actions are those of SnapSliderControl.
Item {
    id: root
    required property SnapSlider slider
    property string barName: "estimatedBaselineBar"
    property string ballName: "estimatedBaselineBall"
    property string displayName: "baselineSetupDisplay"

    property real value: slider.value
    property real from: 0
    property real to: slider.maximumValue
    property real minimumValue: 0
    property real maximumValue: slider.maximumValue
    property real stepSize: slider.stepSize
    onValueChanged: {
        if (value !== slider.value) {
            slider.setValueByUser(Math.round(value))
            value = Qt.binding(() => slider.value)
        }
    }

    readonly property int knob: 32
    // Pixels of the track per design unit of the slider.
    readonly property real pixels: track.width / Math.max(1, slider.trackLength)

    implicitWidth: 280
    implicitHeight: display.implicitHeight + Theme.space1 + Theme.touchNarrow
    Accessible.role: Accessible.Slider
    Accessible.name: slider.label
    Accessible.description: slider.text
    Accessible.onIncreaseAction: slider.stepUp()
    Accessible.onDecreaseAction: slider.stepDown()

    Text {
        id: display
        objectName: root.displayName
        anchors.right: parent.right
        text: root.slider.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.typeLead
        font.weight: Font.Bold
        color: Theme.text
        Accessible.ignored: true
    }

    Item {
        id: track
        objectName: root.barName
        x: root.knob / 2
        y: display.implicitHeight + Theme.space1
        width: root.width - root.knob
        height: Theme.touchNarrow
        // The reachable part of the track, then the rest beyond the drag limit.
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 6
            radius: 3
            color: Theme.line
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: root.slider.dragLimit * root.pixels
            height: 6
            radius: 3
            color: Theme.frame
        }
        Repeater {
            model: root.slider.snapOffsets
            Rectangle {
                required property var modelData
                x: modelData * root.pixels - 1
                anchors.verticalCenter: parent.verticalCenter
                width: 2
                height: 16
                color: Theme.frame
            }
        }
    }

    RoundedBox {
        id: ball
        objectName: root.ballName
        width: root.knob
        height: root.knob
        radius: root.knob / 2
        y: track.y + (track.height - height) / 2
        x: track.x + root.slider.offset * root.pixels - width / 2
        color: drag.pressed ? Theme.yellowPressed : Theme.yellow
        border.color: Theme.text
        border.width: 2

        MouseArea {
            id: drag
            anchors.fill: parent
            anchors.margins: -(Theme.touchNarrow - root.knob) / 2
            preventStealing: true
            property real grabX: 0
            property real startX: 0
            function follow() {
                ball.x = Qt.binding(() => track.x + root.slider.offset * root.pixels - ball.width / 2)
            }
            onPressed: (mouse) => {
                grabX = mapToItem(root, mouse.x, mouse.y).x
                startX = ball.x
                ball.x = startX
            }
            onPositionChanged: (mouse) => {
                const x = startX + mapToItem(root, mouse.x, mouse.y).x - grabX
                ball.x = Math.max(track.x - ball.width / 2, Math.min(track.x + root.slider.dragLimit * root.pixels - ball.width / 2, x))
            }
            onReleased: {
                root.slider.release((ball.x + ball.width / 2 - track.x) / root.pixels)
                follow()
            }
            onCanceled: follow()
        }
    }
}
