import QtQuick
import VayloDiary

// The frame of a pop-up.
RoundedBox {
    width: 1280
    height: 900
    radius: 32
    color: Theme.surface
    border.color: Theme.frame
    border.width: 4
    Accessible.ignored: true
    MouseArea { anchors.fill: parent }   // presses inside the frame never reach the cover
}
