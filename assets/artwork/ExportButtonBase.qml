import QtQuick
import VayloDiary

// An export button of the reports: a small drawn glyph beside its caption. The caption is also
// what a screen reader says.
RoundedBox {
    id: root
    property alias caption: captionText.text
    default property alias glyph: glyphArea.data
    signal pressed

    width: 430
    height: 96
    radius: Theme.radius
    color: area.pressed ? Theme.yellowPressed : Theme.surface
    border.color: Theme.frame
    border.width: 2

    Accessible.role: Accessible.Button
    Accessible.name: captionText.text
    Accessible.onPressAction: root.pressed()

    Row {
        anchors.centerIn: parent
        spacing: 24
        Item {
            id: glyphArea
            width: 64
            height: 48
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: captionText
            anchors.verticalCenter: parent.verticalCenter
            // A caption longer than the room beside the glyph (German "Bericht für die Praxis")
            // is set smaller, on two lines if that keeps it larger, inside the button.
            readonly property real room: root.width - 2 * 20 - glyphArea.width - parent.spacing
            readonly property bool fits: oneLine.advanceWidth <= room
            width: fits ? Math.ceil(oneLine.advanceWidth) : room
            height: fits ? implicitHeight : root.height - 2 * root.border.width - 8
            verticalAlignment: Text.AlignVCenter
            wrapMode: fits ? Text.NoWrap : Text.WordWrap
            fontSizeMode: fits ? Text.FixedSize : Text.Fit
            minimumPixelSize: 28
            lineHeight: 0.95
            font.family: Theme.fontFamily
            font.pixelSize: Theme.smallSize
            font.weight: Font.Bold
            color: Theme.text
            Accessible.ignored: true
        }
    }
    TextMetrics {
        id: oneLine
        font.family: Theme.fontFamily
        font.pixelSize: Theme.smallSize
        font.weight: Font.Bold
        text: captionText.text
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.pressed()
    }
}
