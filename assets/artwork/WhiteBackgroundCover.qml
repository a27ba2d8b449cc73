import QtQuick
import VayloDiary

// Covers the whole screen under a pop-up and takes every press.
Rectangle {
    id: root
    signal pressed
    color: Theme.cover
    Accessible.ignored: true
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.pressed()
        onWheel: (wheel) => { wheel.accepted = true }
    }
}
