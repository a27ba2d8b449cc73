import QtQuick
import VayloDiary

// The knob of a snap slider; darker while a finger holds it.
RoundedBox {
    property bool pressed: false

    width: 96
    height: 96
    radius: width / 2
    color: pressed ? Theme.yellowPressed : Theme.yellow
    border.color: Theme.frame
    border.width: 3
    Accessible.ignored: true

    RoundedBox {
        anchors.centerIn: parent
        width: parent.width * 0.3
        height: width
        radius: width / 2
        color: Theme.frame
        opacity: 0.5
    }
}
