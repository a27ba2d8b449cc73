import QtQuick
import VayloDiary

// One entry of a chart's key: a colour mark and what it stands for.
Row {
    id: root
    property alias text: keyText.text
    property color mark: Theme.low
    property bool line: false       // a short line (line charts) or a box (bars, cells)
    spacing: 14
    Accessible.role: Accessible.StaticText
    Accessible.name: keyText.text

    Item {
        width: 44
        height: 40
        Rectangle {
            anchors.centerIn: parent
            width: root.line ? 44 : 36
            height: root.line ? 8 : 36
            radius: root.line ? 4 : 4
            color: root.mark
        }
    }
    Text {
        id: keyText
        objectName: "keyText"
        anchors.verticalCenter: parent.verticalCenter
        font.family: Theme.fontFamily
        font.pixelSize: 30
        color: Theme.text
        Accessible.ignored: true
    }
}
