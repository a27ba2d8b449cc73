import QtQuick
import VayloDiary

// One entry of a chart's key: a colour mark and what it stands for.
Item {
    id: root
    property alias text: keyText.text
    property color mark: Theme.low
    property bool line: false       // a short line (line charts) or a box (bars, cells)
    implicitWidth: keyText.x + keyText.implicitWidth
    implicitHeight: 50
    Accessible.role: Accessible.StaticText
    Accessible.name: keyText.text

    RoundedBox {
        x: root.line ? 0 : 4
        y: root.line ? 16 : 2
        width: root.line ? 44 : 36
        height: root.line ? 8 : 36
        radius: 4
        color: root.mark
    }
    Text {
        id: keyText
        objectName: "keyText"
        x: 58
        anchors.verticalCenter: parent.verticalCenter
        font.family: Theme.fontFamily
        font.pixelSize: Theme.smallSize
        color: Theme.text
        Accessible.ignored: true
    }
}
