import QtQuick
import VayloDiary

// One half-hour of the day, in the colour of its level ("default": not set yet).
RoundedBox {
    id: root
    property string accessibleName
    signal pressed

    width: 116
    height: width
    radius: width / 2
    // The state is the level's name; its colour follows it ("default" and any other: not set).
    state: "default"
    color: Theme.levelColor(state)
    border.color: Theme.frame
    border.width: 2

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: root.pressed()
}
