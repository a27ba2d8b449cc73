import QtQuick
import VayloDiary

// Every day so far has been recorded.
RoundedBox {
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
        text: "You are up to date: every day so far has been recorded. Well done.\n\n"
            + "To change a day, choose Edit Date in the menu."
        Accessible.ignored: true
    }
}
