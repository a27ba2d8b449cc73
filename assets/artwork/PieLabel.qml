import QtQuick
import VayloDiary

// The name of a pie wedge, set on a light ground so that it reads on every wedge colour.
RoundedBox {
    id: root
    property alias text: label.text
    width: Math.min(500, label.implicitWidth + 24)
    height: label.height + 8
    radius: 10
    color: Theme.surface
    opacity: 0.92
    border.color: Theme.line
    border.width: 1
    Accessible.ignored: true

    Text {
        id: label
        x: 12
        y: 4
        width: Math.min(implicitWidth, 476)
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText   // a symptom's name as the user typed it
        font.family: Theme.fontFamily
        font.pixelSize: Theme.smallSize
        font.weight: Font.Bold
        color: Theme.text
    }
}
