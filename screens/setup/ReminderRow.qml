import QtQuick
import VayloDiary

// The evening reminder on the settings page: its switch, and its time half an hour earlier or
// later; where the reminder can come only while the diary is open, a line that says so.
Item {
    id: root
    required property SettingsPage controller
    // The narrow layouts: the switch across the row, the time and its two buttons under it.
    readonly property bool narrow: WindowClass.narrow
    readonly property int stepperY: narrow ? reminderSwitch.height + Theme.space2 : 0
    readonly property int stepperHeight: narrow ? Math.max(Theme.touchNarrow, earlier.height) : reminderSwitch.height
    width: Theme.designWidth - 2 * Theme.margin
    implicitHeight: note.visible ? note.y + note.height : stepperY + stepperHeight
    height: implicitHeight
    visible: controller.reminderShown

    Symptom_select {
        id: reminderSwitch
        objectName: "reminderSwitch"
        width: root.narrow ? root.width : implicitWidth
        height: implicitHeight
        text: qsTr("Evening reminder")
        state: root.controller.reminderOn ? "selected" : "deselected"
        onPressed: root.controller.reminderPressed()
    }

    // A medium button in the design; a control's size, in the type of the narrow layouts, there.
    component StepButton: Loader {
        id: step
        property string name
        property string label
        property bool on: true
        signal pressed
        sourceComponent: root.narrow ? narrowStep : designStep
        Component {
            id: designStep
            MediumYellowButton {
                objectName: step.name
                width: step.width
                text: step.label
                enabled: step.on
                opacity: enabled ? 1 : 0.45
                onPressed: step.pressed()
            }
        }
        Component {
            id: narrowStep
            LargeYellowButton {
                objectName: step.name
                width: step.width
                height: Theme.touchNarrow
                text: step.label
                enabled: step.on
                opacity: enabled ? 1 : 0.45
                onPressed: step.pressed()
            }
        }
    }

    StepButton {
        id: earlier
        name: "reminderEarlier"
        x: root.narrow ? 0 : reminderSwitch.width + Theme.gap * 2
        y: root.stepperY + (root.stepperHeight - height) / 2
        width: root.narrow ? (root.width - time.width - 2 * Theme.space2) / 2 : 300
        label: qsTr("Earlier")
        on: root.controller.reminderEarlierEnabled
        onPressed: root.controller.reminderEarlierPressed()
    }

    Text {
        id: time
        objectName: "reminderTime"
        anchors.left: earlier.right
        anchors.leftMargin: root.narrow ? Theme.space2 : Theme.gap
        y: root.stepperY + (root.stepperHeight - height) / 2
        width: root.narrow ? 72 : 220
        horizontalAlignment: Text.AlignHCenter
        text: root.controller.reminderTimeText
        font.family: Theme.fontFamily
        font.pixelSize: root.narrow ? Theme.typeLead : Theme.buttonSize
        font.weight: Font.Bold
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    StepButton {
        name: "reminderLater"
        anchors.left: time.right
        anchors.leftMargin: root.narrow ? Theme.space2 : Theme.gap
        y: root.stepperY + (root.stepperHeight - height) / 2
        width: root.narrow ? earlier.width : 300
        label: qsTr("Later")
        on: root.controller.reminderLaterEnabled
        onPressed: root.controller.reminderLaterPressed()
    }

    Text {
        id: note
        objectName: "reminderNote"
        y: root.stepperY + root.stepperHeight + (root.narrow ? Theme.space2 : 12)
        width: parent.width
        visible: text !== ""
        wrapMode: Text.WordWrap
        text: root.controller.reminderNote
        font.family: Theme.fontFamily
        font.pixelSize: root.narrow ? Theme.typeBody : Theme.smallSize
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
