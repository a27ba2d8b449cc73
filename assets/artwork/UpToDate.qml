import QtQuick
import VayloDiary

// Every day so far has been recorded.
RoundedBox {
    width: 1400
    readonly property real padding: WindowClass.narrow ? Theme.space4 : 60
    height: notice.implicitHeight + 2 * padding
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.line
    border.width: 2
    Accessible.role: Accessible.StaticText
    Accessible.name: notice.text
    IntroTextBase {
        id: notice
        x: parent.padding
        y: parent.padding
        width: parent.width - 2 * parent.padding
        text: qsTr("You are up to date: every day so far has been recorded. Well done.\n\n"
            + "To change a day, choose Edit Date in the menu.")
        Accessible.ignored: true
    }
}
