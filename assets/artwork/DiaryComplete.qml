import QtQuick
import VayloDiary

// The diary's period is over.
Rectangle {
    width: 1400
    height: notice.implicitHeight + 120
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.line
    border.width: 2
    Accessible.role: Accessible.StaticText
    Accessible.name: notice.text
    IntroTextBase {
        id: notice
        x: 60
        y: 60
        width: parent.width - 120
        text: "Your diary is complete. Thank you for keeping it.\n\n"
            + "You can still fill in or change any of its days with Edit Date in the menu, "
            + "look at your Reports, or begin a New Diary."
        Accessible.ignored: true
    }
}
