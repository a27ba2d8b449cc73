import QtQuick
import VayloDiary

// The hour labels over one block of half-hour circles: one label centred over each column.
Item {
    id: root
    property int firstHour: 0
    property real firstColumnX: 0    // centre of the first column
    property real columnPitch: 150
    width: Theme.designWidth
    height: 52
    Accessible.ignored: true
    Repeater {
        model: 12
        Text {
            required property int index
            x: root.firstColumnX + index * root.columnPitch - width / 2
            width: root.columnPitch
            horizontalAlignment: Text.AlignHCenter
            text: (root.firstHour + index) + ":00"
            font.family: Theme.fontFamily
            font.pixelSize: Theme.smallSize
            font.weight: Font.Bold
            color: Theme.mutedText
        }
    }
}
