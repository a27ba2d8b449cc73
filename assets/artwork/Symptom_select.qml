import QtQuick
import VayloDiary

// A symptom (or an option) that is chosen or not: a tick box and a name. Code sets the text of
// its buttonText and switches its states "selected" and "deselected".
RoundedBox {
    id: root
    property alias text: buttonText.text
    readonly property bool isSelected: state === "selected"
    signal pressed

    width: 880
    height: 110
    readonly property bool narrowRow: WindowClass.narrow
    implicitWidth: narrowRow ? 280 : 880
    // A long name takes a second line in the narrow layouts rather than being cut.
    implicitHeight: narrowRow ? Math.max(Theme.touchNarrow + Theme.space2, buttonText.implicitHeight + 2 * Theme.space3) : 110
    radius: narrowRow ? 10 : Theme.radius
    state: "deselected"
    border.width: narrowRow ? 1 : 2

    Accessible.role: Accessible.CheckBox
    Accessible.name: buttonText.text
    Accessible.checkable: true
    Accessible.checked: root.isSelected
    Accessible.onPressAction: root.pressed()
    Accessible.onToggleAction: root.pressed()

    RoundedBox {
        id: box
        x: root.narrowRow ? Theme.space3 : 28
        anchors.verticalCenter: parent.verticalCenter
        width: root.narrowRow ? 24 : 60
        height: width
        radius: root.narrowRow ? 5 : 12
        border.width: root.narrowRow ? 2 : 3

        // The tick.
        Item {
            width: 60
            height: 60
            scale: box.width / 60
            transformOrigin: Item.TopLeft
            visible: root.isSelected
            Rectangle { x: 10; y: 30; width: 22; height: 9; radius: 4; rotation: 45; color: Theme.lowLight ? Theme.text : Theme.selected }
            Rectangle { x: 20; y: 25; width: 36; height: 9; radius: 4; rotation: -50; color: Theme.lowLight ? Theme.text : Theme.selected }
        }
    }

    Text {
        id: buttonText
        objectName: "buttonText"
        anchors.left: box.right
        anchors.leftMargin: root.narrowRow ? Theme.space3 : 32
        anchors.right: parent.right
        anchors.rightMargin: root.narrowRow ? Theme.space3 : 24
        anchors.verticalCenter: parent.verticalCenter
        elide: root.narrowRow ? Text.ElideNone : Text.ElideRight
        wrapMode: root.narrowRow ? Text.WordWrap : Text.NoWrap
        font.family: Theme.fontFamily
        font.pixelSize: root.narrowRow ? Theme.typeBody : Theme.bodySize
        font.weight: Font.Bold
        Accessible.ignored: true
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.pressed()
    }

    states: [
        State {
            name: "selected"
            PropertyChanges { target: root; color: Theme.selected; border.color: Theme.selected }
            PropertyChanges { target: box; color: Theme.surface; border.color: Theme.surface }
            PropertyChanges { target: buttonText; color: Theme.selectedText }
        },
        State {
            name: "deselected"
            PropertyChanges { target: root; color: area.pressed ? Theme.line : Theme.deselected; border.color: Theme.line }
            PropertyChanges { target: box; color: Theme.surface; border.color: Theme.frame }
            PropertyChanges { target: buttonText; color: Theme.text }
        }
    ]
}
