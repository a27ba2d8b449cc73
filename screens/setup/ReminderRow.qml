import QtQuick
import VayloDiary

// The evening reminder on the settings page: its switch, and its time half an hour earlier or
// later; where the reminder can come only while the diary is open, a line that says so.
Item {
    id: root
    required property SettingsPage controller
    width: Theme.designWidth - 2 * Theme.margin
    height: note.visible ? note.y + note.height : reminderSwitch.height
    visible: controller.reminderShown

    Symptom_select {
        id: reminderSwitch
        objectName: "reminderSwitch"
        text: "Evening reminder"
        state: root.controller.reminderOn ? "selected" : "deselected"
        onPressed: root.controller.reminderPressed()
    }

    MediumYellowButton {
        id: earlier
        objectName: "reminderEarlier"
        x: reminderSwitch.width + Theme.gap * 2
        anchors.verticalCenter: reminderSwitch.verticalCenter
        width: 300
        text: "Earlier"
        enabled: root.controller.reminderEarlierEnabled
        opacity: enabled ? 1 : 0.45
        onPressed: root.controller.reminderEarlierPressed()
    }

    Text {
        id: time
        objectName: "reminderTime"
        anchors.left: earlier.right
        anchors.leftMargin: Theme.gap
        anchors.verticalCenter: reminderSwitch.verticalCenter
        width: 220
        horizontalAlignment: Text.AlignHCenter
        text: root.controller.reminderTimeText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.buttonSize
        font.weight: Font.Bold
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    MediumYellowButton {
        objectName: "reminderLater"
        anchors.left: time.right
        anchors.leftMargin: Theme.gap
        anchors.verticalCenter: reminderSwitch.verticalCenter
        width: 300
        text: "Later"
        enabled: root.controller.reminderLaterEnabled
        opacity: enabled ? 1 : 0.45
        onPressed: root.controller.reminderLaterPressed()
    }

    Text {
        id: note
        objectName: "reminderNote"
        y: reminderSwitch.height + 12
        width: parent.width
        visible: text !== ""
        wrapMode: Text.WordWrap
        text: root.controller.reminderNote
        font.family: Theme.fontFamily
        font.pixelSize: Theme.smallSize
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
