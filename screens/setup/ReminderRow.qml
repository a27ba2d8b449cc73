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

    MediumYellowButton {
        id: earlier
        objectName: "reminderEarlier"
        x: root.narrow ? 0 : reminderSwitch.width + Theme.gap * 2
        y: root.stepperY + (root.stepperHeight - height) / 2
        width: root.narrow ? (root.width - time.width - 2 * Theme.space2) / 2 : 300
        text: qsTr("Earlier")
        enabled: root.controller.reminderEarlierEnabled
        opacity: enabled ? 1 : 0.45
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

    MediumYellowButton {
        objectName: "reminderLater"
        anchors.left: time.right
        anchors.leftMargin: root.narrow ? Theme.space2 : Theme.gap
        y: root.stepperY + (root.stepperHeight - height) / 2
        width: root.narrow ? earlier.width : 300
        text: qsTr("Later")
        enabled: root.controller.reminderLaterEnabled
        opacity: enabled ? 1 : 0.45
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
        font.pixelSize: root.narrow ? Theme.typeSecondary : Theme.smallSize
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
