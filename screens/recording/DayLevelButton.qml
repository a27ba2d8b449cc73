import QtQuick
import VayloDiary

// A level button of the activity page in a narrow layout: the level's colour above its name. The
// level in use carries a strong frame, a tick and "in use", as on the wide page.
RoundedBox {
    id: root
    property string label
    property color levelColor
    property bool inUse: false
    signal pressed

    implicitWidth: 64
    implicitHeight: 68
    radius: Theme.space2
    color: inUse ? Theme.deselected : (area.pressed ? Theme.deselected : Theme.surface)
    border.color: inUse ? Theme.selected : Theme.line
    border.width: inUse ? 3 : 1

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.description: inUse ? qsTr("in use") : ""
    Accessible.checkable: true
    Accessible.checked: inUse
    Accessible.onPressAction: root.pressed()

    Column {
        anchors.centerIn: parent
        spacing: 1
        RoundedBox {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 22
            height: 22
            radius: 11
            color: root.levelColor
            border.color: Theme.frame
            border.width: 1
            Item {
                anchors.fill: parent
                visible: root.inUse
                scale: 22 / 84
                transformOrigin: Item.TopLeft
                Rectangle { x: 20; y: 44; width: 22; height: 9; radius: 4; rotation: 45; color: Theme.surface; border.color: Theme.text; border.width: 2 }
                Rectangle { x: 32; y: 36; width: 40; height: 9; radius: 4; rotation: -50; color: Theme.surface; border.color: Theme.text; border.width: 2 }
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.label
            font.family: Theme.fontFamily
            font.pixelSize: Theme.typeSecondary
            // A name wider than the button (Spanish "Descanso" on a phone) is set a little less bold
            // and drawn a little closer, never smaller than the secondary size.
            readonly property real room: root.width - 2 * root.border.width - 2
            readonly property bool boldFits: boldName.advanceWidth <= room
            font.weight: boldFits ? Font.Bold : Font.DemiBold
            font.letterSpacing: boldFits || plainName.advanceWidth <= room ? 0
                                : Math.max(-1, (room - plainName.advanceWidth) / Math.max(1, text.length))
            color: Theme.text
            Accessible.ignored: true
        }
        Text {
            objectName: "inUseText"
            anchors.horizontalCenter: parent.horizontalCenter
            // Its place is kept, so that the buttons do not jump when the level changes.
            opacity: root.inUse ? 1 : 0
            text: qsTr("in use")
            font.family: Theme.fontFamily
            font.pixelSize: Theme.typeSecondary
            font.weight: Font.Bold
            color: Theme.selected
            Accessible.ignored: true
        }
    }
    TextMetrics { id: boldName; font.family: Theme.fontFamily; font.pixelSize: Theme.typeSecondary; font.weight: Font.Bold; text: root.label }
    TextMetrics { id: plainName; font.family: Theme.fontFamily; font.pixelSize: Theme.typeSecondary; font.weight: Font.DemiBold; text: root.label }
    MouseArea { id: area; anchors.fill: parent; onClicked: root.pressed() }
}
