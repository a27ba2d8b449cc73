import QtQuick
import VayloDiary

// Closes a pop-up.
RoundedBox {
    id: root
    signal pressed
    width: 120
    height: 120
    radius: 60
    color: area.pressed ? Theme.yellowPressed : Theme.yellow
    border.color: Theme.frame
    border.width: 2
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Close")
    Accessible.onPressAction: root.pressed()
    Rectangle { anchors.centerIn: parent; width: 64; height: 10; radius: 5; rotation: 45; color: Theme.yellowText }
    Rectangle { anchors.centerIn: parent; width: 64; height: 10; radius: 5; rotation: -45; color: Theme.yellowText }
    MouseArea { id: area; anchors.fill: parent; onClicked: root.pressed() }
}
