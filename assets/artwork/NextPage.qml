import QtQuick
import VayloDiary

// The go-on arrow.
RoundedBox {
    id: root
    signal pressed
    width: 160
    height: 120
    radius: 60
    color: area.pressed ? Theme.yellowPressed : Theme.yellow
    border.color: Theme.frame
    border.width: 2
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Next")
    Accessible.onPressAction: root.pressed()
    RoundedBox { x: 36; y: 55; width: 70; height: 10; radius: 5; color: Theme.yellowText }
    Rectangle { x: 80; y: 40; width: 40; height: 10; radius: 5; rotation: 45; color: Theme.yellowText }
    Rectangle { x: 80; y: 70; width: 40; height: 10; radius: 5; rotation: -45; color: Theme.yellowText }
    MouseArea { id: area; anchors.fill: parent; onClicked: root.pressed() }
}
