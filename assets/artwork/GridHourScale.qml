import QtQuick
import VayloDiary

// The hours above the activity grid's columns, every three hours (six cells of 22 units): named
// every six hours so that the names stand clear of each other at the small type size, and marked
// between the names (a mark under a name would run through its text).
Item {
    id: root
    property real cellStep: 22
    width: 48 * cellStep
    height: 44
    Accessible.ignored: true
    Repeater {
        model: ["00:00", "06:00", "12:00", "18:00", "24:00"]
        Text {
            required property int index
            required property string modelData
            x: index * 12 * root.cellStep - width / 2
            text: modelData
            font.family: Theme.fontFamily
            font.pixelSize: Theme.smallSize
            color: Theme.mutedText
        }
    }
    Repeater {
        model: 4
        Rectangle {
            required property int index
            x: (2 * index + 1) * 6 * root.cellStep - 1
            y: 34
            width: 2
            height: 10
            color: Theme.frame
        }
    }
}
