import QtQuick
import VayloDiary

// The diary's period is over.
Column {
    width: 1600
    spacing: 40
    Accessible.role: Accessible.StaticText
    Accessible.name: title.text + ". " + notice.text
    PopupTitleBase {
        id: title
        width: parent.width
        text: qsTr("Your diary is complete")
        Accessible.ignored: true
    }
    IntroTextBase {
        id: notice
        width: parent.width
        text: qsTr("Thank you for keeping it, day by day.\n\n"
            + "You can still fill in or change any of its days with Edit Date in the menu, "
            + "look at your Reports, or begin a New Diary.")
        Accessible.ignored: true
    }
}
