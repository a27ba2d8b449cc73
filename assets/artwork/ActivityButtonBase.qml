import QtQuick
import VayloDiary

// A level button of the activity page: the level's colour and name. The level in use carries a
// strong frame and says so, so that the user sees what a tap will paint.
RoundedBox {
    id: root
    property string label
    property color levelColor
    property bool inUse: false
    signal pressed

    width: 330
    height: 150
    radius: Theme.radius
    color: inUse ? Theme.deselected : (area.pressed ? Theme.deselected : Theme.surface)
    border.color: inUse ? Theme.selected : Theme.line
    border.width: inUse ? 8 : 2

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.description: inUse ? qsTr("in use") : ""
    Accessible.checkable: true
    Accessible.checked: inUse
    Accessible.onPressAction: root.pressed()

    RoundedBox {
        id: swatch
        x: 26
        anchors.verticalCenter: parent.verticalCenter
        width: 84
        height: 84
        radius: 42
        color: root.levelColor
        border.color: Theme.frame
        border.width: 2
        // A tick on the level in use, drawn in the swatch.
        Item {
            anchors.fill: parent
            visible: root.inUse
            Rectangle { x: 20; y: 44; width: 22; height: 9; radius: 4; rotation: 45; color: Theme.surface; border.color: Theme.text; border.width: 1 }
            Rectangle { x: 32; y: 36; width: 40; height: 9; radius: 4; rotation: -50; color: Theme.surface; border.color: Theme.text; border.width: 1 }
        }
    }
    Column {
        id: words
        anchors.left: swatch.right
        anchors.leftMargin: 22
        anchors.verticalCenter: parent.verticalCenter
        // The room right of the swatch: a longer name (French "Sommeil") is set smaller to stay inside.
        readonly property real room: root.width - x - 18
        Text {
            text: root.label
            readonly property bool fitted: !ThemePalette.fitsButton(text, words.room)
            width: fitted ? words.room : implicitWidth
            fontSizeMode: fitted ? Text.HorizontalFit : Text.FixedSize
            minimumPixelSize: Theme.smallSize
            font.family: Theme.fontFamily
            font.pixelSize: Theme.buttonSize
            font.weight: Font.Bold
            color: Theme.text
            Accessible.ignored: true
        }
        Text {
            objectName: "inUseText"
            visible: root.inUse
            text: qsTr("in use")
            font.family: Theme.fontFamily
            font.pixelSize: Theme.smallSize
            color: Theme.selected
            font.weight: Font.Bold
            Accessible.ignored: true
        }
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: root.pressed() }
}
