import QtQuick
import VayloDiary

// The comment box: a text input and its own save button. Code fills the input and the button's
// text ("SAVE" / "SAVED"), and can make the input read-only and turn the button off; the box
// reports typing, focus and the button.
RoundedBox {
    id: root
    property string text
    property bool placeholderShown: false
    property string saveLabel: qsTr("SAVE")
    property bool editable: true
    property bool saveEnabled: true
    signal textEdited(string text)
    signal focusGained
    signal focusLost
    signal savePressed

    width: 1600
    height: 820
    // The narrow layouts: the type scale, and room by the spacing scale.
    readonly property bool narrowType: WindowClass.narrow
    readonly property real pad: narrowType ? Theme.space3 : 40
    radius: narrowType ? 12 : Theme.radius
    color: Theme.surface
    border.color: input.activeFocus ? Theme.selected : Theme.line
    border.width: input.activeFocus ? 4 : 2

    Flickable {
        id: scroller
        x: root.narrowType ? Theme.space3 : 48
        y: root.pad
        width: parent.width - 2 * x
        height: parent.height - saveButton.height - 3 * root.pad
        contentWidth: width
        contentHeight: input.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        function ensureVisible(r) {
            if (contentY >= r.y)
                contentY = r.y
            else if (contentY + height <= r.y + r.height)
                contentY = r.y + r.height - height
        }

        TextEdit {
            id: input
            objectName: "input"
            width: scroller.width
            // The whole writing area: a tap anywhere in it writes, and it is that big to a finger.
            height: Math.max(implicitHeight, scroller.height)
            text: root.text
            wrapMode: TextEdit.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: root.narrowType ? Theme.typeBody : Theme.bodySize
            color: root.placeholderShown ? Theme.mutedText : Theme.text
            selectByMouse: true
            readOnly: !root.editable
            Accessible.role: Accessible.EditableText
            Accessible.readOnly: readOnly
            Accessible.name: qsTr("Comment")
            Accessible.multiLine: true
            // Only the user's own writing is reported: the input shows a stored text in its own
            // way (a CR LF as one line break), and showing it must not change the comment.
            onTextChanged: if (activeFocus && text !== root.text) root.textEdited(text)
            onActiveFocusChanged: activeFocus ? root.focusGained() : root.focusLost()
            onCursorRectangleChanged: scroller.ensureVisible(cursorRectangle)
        }
    }
    // A press anywhere in the box's writing area starts writing.
    MouseArea {
        anchors.fill: scroller
        visible: !input.activeFocus
        onPressed: (mouse) => { input.forceActiveFocus(); mouse.accepted = false }
    }

    TextMetrics {
        id: saveLabelWidth
        font.family: Theme.fontFamily
        font.pixelSize: Theme.typeLead
        font.weight: Font.Bold
        text: root.saveLabel
    }
    LargeYellowButton {
        id: saveButton
        objectName: "saveButton"
        // Narrow: as wide as its label needs (French "ENREGISTRER"), at least a thumb's row.
        width: root.narrowType ? Math.max(120, Math.ceil(saveLabelWidth.advanceWidth) + 2 * Theme.space2 + 2 * border.width + 2) : 420
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: root.pad
        text: root.saveLabel
        enabled: root.saveEnabled
        onPressed: {
            root.savePressed()
            // Writing ends with the save; the input gives up its focus after the write.
            root.forceActiveFocus()
        }
    }
}
