import QtQuick
import VayloDiary

// One destination of the open bottom menu: a coloured mark and its label.
RoundedBox {
    id: root
    property string label
    property color mark: Theme.rest
    property bool active: true
    signal pressed

    width: 260
    height: 150
    radius: 20
    color: area.pressed && active ? Theme.menuPressed : "transparent"
    opacity: active ? 1 : 0.45
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: root.pressed()

    RoundedBox {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        width: 56
        height: 56
        radius: 28
        color: root.mark
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        text: root.label
        font.family: Theme.fontFamily
        font.pixelSize: Theme.smallSize
        font.weight: Font.Bold
        color: Theme.menuText
        Accessible.ignored: true
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: root.pressed() }
}
