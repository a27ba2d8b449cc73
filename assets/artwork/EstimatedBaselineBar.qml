import QtQuick
import VayloDiary

// The track of a snap slider. `limit` is how far the knob may go (the rest of the track is
// shown dimmed); `marks` are the knob's snap places, drawn as small ticks under the track.
Item {
    id: root
    property real limit: width
    property var marks: []

    width: 1000
    height: 40
    Accessible.ignored: true

    RoundedBox {
        id: track
        width: root.width
        height: 20
        radius: 10
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.deselected
        border.color: Theme.line
        border.width: 2

        RoundedBox {
            width: Math.max(track.height, Math.min(root.limit, root.width))
            height: parent.height
            radius: parent.radius
            color: Theme.line
        }
    }

    Repeater {
        model: root.marks
        RoundedBox {
            required property real modelData
            x: modelData - width / 2
            y: track.y + track.height + 6
            width: 4
            height: 14
            radius: 2
            color: modelData <= root.limit ? Theme.frame : Theme.line
        }
    }
}
