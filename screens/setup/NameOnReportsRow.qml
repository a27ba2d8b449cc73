import QtQuick
import VayloDiary

// "Name on reports": an optional name the clinic report prints in its header and atop every page.
// Empty, the report leaves a line to write the name on. What is typed goes to the page as it is
// typed; the page keeps it when the field is left.
Item {
    id: root
    required property SettingsPage controller
    // The narrow layouts put the label above a full-width field.
    readonly property bool narrow: WindowClass.narrow
    width: Theme.designWidth - 2 * Theme.margin
    height: narrow ? implicitHeight : 110
    implicitHeight: narrow ? label.implicitHeight + Theme.space2 + box.height : 110

    SymptomText {
        id: label
        objectName: "nameOnReportsText"
        x: 0
        width: root.narrow ? root.width : box.x - 80
        height: root.narrow ? implicitHeight : 96
        y: root.narrow ? 0 : (box.height - height) / 2
        text: qsTr("Name on reports")
    }

    RoundedBox {
        id: box
        // In line with the estimated baseline's track above it; below its label when narrow.
        x: root.narrow ? 0 : root.controller.baselineSlider.trackStart - Theme.margin
        y: root.narrow ? label.implicitHeight + Theme.space2 : 0
        width: root.width - x
        height: root.narrow ? Theme.touchNarrow : 110
        radius: root.narrow ? 10 : Theme.radius
        color: Theme.surface
        border.width: root.narrow ? (input.activeFocus ? 3 : 1) : (input.activeFocus ? 6 : 2)
        border.color: input.activeFocus ? Theme.text : Theme.frame

        TextInput {
            id: input
            objectName: "nameOnReports"
            anchors.left: parent.left
            anchors.leftMargin: root.narrow ? Theme.space3 : 36
            anchors.right: parent.right
            anchors.rightMargin: root.narrow ? Theme.space3 : 36
            // The whole box's height, so that a finger anywhere on it reaches the field.
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            verticalAlignment: TextInput.AlignVCenter
            text: root.controller.nameOnReports
            maximumLength: root.controller.nameMaxLength
            clip: true
            font.family: Theme.fontFamily
            font.pixelSize: root.narrow ? Theme.typeBody : Theme.bodySize
            color: Theme.text
            selectByMouse: true
            Accessible.role: Accessible.EditableText
            Accessible.name: qsTr("Name on reports")
            Accessible.editable: true

            onTextEdited: root.controller.nameOnReportsEdited(text)
            onActiveFocusChanged: if (!activeFocus) root.controller.nameOnReportsLeft()
            onAccepted: focus = false
        }

        // Said while the field is empty; not the field's name.
        Text {
            objectName: "nameOnReportsHint"
            visible: input.text === "" && !input.activeFocus
            anchors.fill: input
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Optional: printed on your clinic report")
            font.family: Theme.fontFamily
            font.pixelSize: root.narrow ? Theme.typeBody : Theme.bodySize
            color: Theme.mutedText
            elide: Text.ElideRight
            Accessible.ignored: true
        }

        MouseArea {
            anchors.fill: parent
            visible: !input.activeFocus
            onPressed: (mouse) => { input.forceActiveFocus(); mouse.accepted = false }
        }
    }
}
