import QtQuick
import VayloDiary

// One backup in the list: when it was made, in large type, and below it what it holds.
// Code sets both texts; a screen reader says the first and describes the second.
RoundedBox {
    id: root
    property alias text: buttonText.text
    property alias holds: holdsText.text
    signal pressed

    width: 1100
    height: 160
    readonly property bool narrowRow: WindowClass.narrow
    implicitWidth: narrowRow ? 280 : 1100
    implicitHeight: narrowRow ? Math.max(Theme.touchNarrow + Theme.space3, lines.implicitHeight + 2 * Theme.space3) : 160
    radius: narrowRow ? 12 : Theme.radius
    color: area.pressed ? Theme.yellowPressed : Theme.yellow
    border.color: Theme.frame
    border.width: 2

    Accessible.role: Accessible.Button
    Accessible.name: buttonText.text
    Accessible.description: holdsText.text
    Accessible.onPressAction: root.pressed()

    Column {
        id: lines
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: root.narrowRow ? Theme.space4 : 48
        anchors.rightMargin: root.narrowRow ? Theme.space4 : 48
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Text {
            id: buttonText
            objectName: "buttonText"
            width: parent.width
            font.family: Theme.fontFamily
            font.pixelSize: root.narrowRow ? Theme.typeLead : Theme.buttonSize
            font.weight: Font.Bold
            color: Theme.yellowText
            // Whole on a phone, on as many lines as it takes; one line in the design.
            wrapMode: root.narrowRow ? Text.WordWrap : Text.NoWrap
            elide: root.narrowRow ? Text.ElideNone : Text.ElideRight
            Accessible.ignored: true
        }
        Text {
            id: holdsText
            objectName: "holdsText"
            width: parent.width
            font.family: Theme.fontFamily
            font.pixelSize: root.narrowRow ? Theme.typeSecondary : Theme.smallSize
            color: Theme.yellowText
            // Whole on a phone, on as many lines as it takes; one line in the design.
            wrapMode: root.narrowRow ? Text.WordWrap : Text.NoWrap
            elide: root.narrowRow ? Text.ElideNone : Text.ElideRight
            Accessible.ignored: true
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.pressed()
    }
}
