import QtQuick
import VayloDiary

// A round icon beside a button; it does what its button does and is left out of the
// accessibility tree, since the button beside it says the same.
Item {
    id: root
    property color tint: Theme.selected
    default property alias glyph: face.data
    signal pressed

    width: 140
    height: 140
    Accessible.ignored: true

    RoundedBox {
        id: face
        anchors.fill: parent
        radius: width / 2
        color: root.tint
        opacity: area.pressed ? 0.8 : 1
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.pressed()
    }
}
