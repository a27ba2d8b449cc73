import QtQuick
import VayloDiary

// Swaps the listed symptoms and the user's own; code sets its text. `showingOwn` turns the mark
// from a plus (go to your own) to a list (go back to the listed ones).
RoundedBox {
    id: root
    property alias text: buttonText.text
    property bool showingOwn: false
    signal pressed

    width: 620
    height: 130
    readonly property bool narrowRow: WindowClass.narrow
    implicitWidth: narrowRow ? 280 : 620
    implicitHeight: narrowRow ? 56 : 130
    radius: narrowRow ? 12 : Theme.radius
    color: area.pressed ? Theme.line : Theme.surface
    border.color: Theme.frame
    border.width: narrowRow ? 2 : 3

    Accessible.role: Accessible.Button
    Accessible.name: buttonText.text
    Accessible.onPressAction: root.pressed()

    Item {
        id: mark
        x: root.narrowRow ? Theme.space3 : 36
        width: 56
        height: 56
        scale: root.narrowRow ? 0.4 : 1
        transformOrigin: Item.Left
        anchors.verticalCenter: parent.verticalCenter
        // Plus.
        RoundedBox { visible: !root.showingOwn; anchors.centerIn: parent; width: 52; height: 10; radius: 5; color: Theme.text }
        RoundedBox { visible: !root.showingOwn; anchors.centerIn: parent; width: 10; height: 52; radius: 5; color: Theme.text }
        // List.
        Repeater {
            model: root.showingOwn ? 3 : 0
            RoundedBox {
                required property int index
                x: 0
                y: 6 + index * 20
                width: 52
                height: 9
                radius: 4
                color: Theme.text
            }
        }
    }

    Text {
        id: buttonText
        objectName: "buttonText"
        anchors.left: mark.right
        anchors.leftMargin: root.narrowRow ? -28 : 28
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        font.family: Theme.fontFamily
        font.pixelSize: root.narrowRow ? Theme.typeLead : Theme.buttonSize
        font.weight: Font.Bold
        color: Theme.text
        Accessible.ignored: true
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.pressed()
    }
}
