import QtQuick
import VayloDiary

// A field for one of the user's own symptoms. Its text field addMoreText shows what code sets
// (the placeholder or the typed name) and reports edits and focus; states "selected" (a name is
// entered) and "deselected" (the placeholder shows). A comma is never accepted.
RoundedBox {
    id: root
    property string text
    property string accessibleName
    property int maximumLength: 40
    readonly property bool isSelected: state === "selected"
    signal edited(string text)
    signal focusGained
    signal focusLost

    width: 880
    height: 110
    readonly property bool narrowRow: WindowClass.narrow
    implicitWidth: narrowRow ? 280 : 880
    implicitHeight: narrowRow ? Theme.touchNarrow + Theme.space2 : 110
    radius: narrowRow ? 10 : Theme.radius
    state: "deselected"
    color: Theme.surface
    border.width: narrowRow ? (addMoreText.activeFocus ? 3 : (isSelected ? 2 : 1)) : addMoreText.activeFocus ? 6 : (isSelected ? 4 : 2)
    border.color: addMoreText.activeFocus ? Theme.text : (isSelected ? Theme.selected : Theme.frame)

    // A pen mark, so the box reads as a place to write.
    Item {
        id: pen
        x: root.narrowRow ? Theme.space3 : 32
        width: 56
        height: 56
        scale: root.narrowRow ? 0.4 : 1
        transformOrigin: Item.Left
        anchors.verticalCenter: parent.verticalCenter
        Rectangle { anchors.centerIn: parent; width: 52; height: 10; radius: 5; rotation: -45; color: root.isSelected ? Theme.selected : Theme.frame }
        RoundedBox { x: 0; y: 50; width: 30; height: 5; radius: 2; color: root.isSelected ? Theme.selected : Theme.frame }
    }

    TextInput {
        id: addMoreText
        objectName: "addMoreText"
        anchors.left: pen.right
        anchors.leftMargin: root.narrowRow ? 0 : 28
        anchors.right: parent.right
        anchors.rightMargin: root.narrowRow ? Theme.space3 : 28
        anchors.verticalCenter: parent.verticalCenter
        // The whole row is the field in the narrow layouts: a thumb hits it anywhere.
        height: root.narrowRow ? root.height : implicitHeight
        verticalAlignment: TextInput.AlignVCenter
        text: root.text
        maximumLength: root.maximumLength
        validator: RegularExpressionValidator { regularExpression: /[^,]*/ }
        clip: true
        font.family: Theme.fontFamily
        font.pixelSize: root.narrowRow ? Theme.typeBody : Theme.bodySize
        font.weight: root.isSelected ? Font.Bold : Font.Normal
        color: root.isSelected || activeFocus ? Theme.text : Theme.mutedText
        selectByMouse: true
        Accessible.role: Accessible.EditableText
        Accessible.name: root.accessibleName
        Accessible.editable: true

        onTextEdited: root.edited(text)
        // A name longer than the field shows from its start whenever it is not being typed:
        // left scrolled to its end, the start of the name (what tells it apart) was out of view.
        onActiveFocusChanged: {
            if (!activeFocus)
                cursorPosition = 0
            activeFocus ? root.focusGained() : root.focusLost()
        }
        onTextChanged: if (!activeFocus) cursorPosition = 0
        Component.onCompleted: cursorPosition = 0
        onAccepted: focus = false
    }

    states: [
        State { name: "selected" },
        State { name: "deselected" }
    ]
}
