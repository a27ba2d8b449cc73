import QtQuick
import VayloDiary

// The backups screen's title and what it offers; a new device, with no diary yet, is told
// only how to continue from a backup.
Column {
    property bool newDevice: false
    spacing: 24
    Accessible.role: Accessible.StaticText
    Accessible.name: title.text + ". " + explanation.text

    PopupTitleBase {
        id: title
        text: qsTr("Backups")
        Accessible.ignored: true
    }
    IntroTextBase {
        id: explanation
        // Lines short enough to read in one sweep.
        width: Math.min(parent.width, 1500)
        text: parent.newDevice
            ? qsTr("These are the backups found on this device. Choose one to continue your diary from it.")
            : qsTr("Your diary is backed up by itself once a day. Choose a backup to go back to it. "
                   + "Save backup file puts a copy in your documents, to keep safe or to take to a new device.")
        Accessible.ignored: true
    }
}
