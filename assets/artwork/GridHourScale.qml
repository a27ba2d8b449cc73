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
    // Written out rather than repeated: a Repeater's model and delegates cost more to make than
    // these nine items, and the reports screen makes them each time it is entered.
    component HourName: Text {
        font.family: Theme.fontFamily
        font.pixelSize: Theme.smallSize
        color: Theme.mutedText
    }
    component HourMark: Rectangle {
        y: 34
        width: 2
        height: 10
        color: Theme.frame
    }
    HourName { x: -width / 2; text: "00:00" }
    HourName { x: 12 * root.cellStep - width / 2; text: "06:00" }
    HourName { x: 24 * root.cellStep - width / 2; text: "12:00" }
    HourName { x: 36 * root.cellStep - width / 2; text: "18:00" }
    HourName { x: 48 * root.cellStep - width / 2; text: "24:00" }
    HourMark { x: 6 * root.cellStep - 1 }
    HourMark { x: 18 * root.cellStep - 1 }
    HourMark { x: 30 * root.cellStep - 1 }
    HourMark { x: 42 * root.cellStep - 1 }
}
