import QtQuick
import VayloDiary

// The hours above the activity grid's columns: a mark every three hours (six cells of 22 units).
Item {
    id: root
    property real cellStep: 22
    width: 48 * cellStep
    height: 44
    Accessible.ignored: true
    Repeater {
        model: 9
        Item {
            required property int index
            x: index * 6 * root.cellStep
            Text {
                x: -width / 2
                text: (index * 3 < 10 ? "0" : "") + (index * 3) + ":00"
                font.family: Theme.fontFamily
                font.pixelSize: 26
                color: Theme.mutedText
            }
            Rectangle { x: -1; y: 34; width: 2; height: 10; color: Theme.frame }
        }
    }
}
