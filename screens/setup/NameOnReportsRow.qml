import QtQuick
import VayloDiary

// "Name on reports": an optional name the clinic report prints in its header and atop every page.
// Empty, the report leaves a line to write the name on. What is typed goes to the page as it is
// typed; the page keeps it when the field is left.
Item {
    id: root
    required property SettingsPage controller
    width: Theme.designWidth - 2 * Theme.margin
    height: 110

    SymptomText {
        objectName: "nameOnReportsText"
        x: 0
        width: box.x - 80
        anchors.verticalCenter: box.verticalCenter
        text: "Name on reports"
    }

    RoundedBox {
        id: box
        // In line with the estimated baseline's track above it.
        x: root.controller.baselineSlider.trackStart - Theme.margin
        width: root.width - x
        height: root.height
        radius: Theme.radius
        color: Theme.surface
        border.width: input.activeFocus ? 6 : 2
        border.color: input.activeFocus ? Theme.text : Theme.frame

        TextInput {
            id: input
            objectName: "nameOnReports"
            anchors.left: parent.left
            anchors.leftMargin: 36
            anchors.right: parent.right
            anchors.rightMargin: 36
            anchors.verticalCenter: parent.verticalCenter
            text: root.controller.nameOnReports
            maximumLength: root.controller.nameMaxLength
            clip: true
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
            color: Theme.text
            selectByMouse: true
            Accessible.role: Accessible.EditableText
            Accessible.name: "Name on reports"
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
            text: "Optional: printed on your clinic report"
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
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
