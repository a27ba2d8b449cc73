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
    // Written out rather than repeated: cheaper to make each time the page is shown.
    component HourName: Text {
        property int column: 0
        x: root.firstColumnX + column * root.columnPitch - width / 2
        width: root.columnPitch
        horizontalAlignment: Text.AlignHCenter
        text: (root.firstHour + column) + ":00"
        font.family: Theme.fontFamily
        font.pixelSize: Theme.smallSize
        font.weight: Font.Bold
        color: Theme.mutedText
    }
    HourName { column: 0 }
    HourName { column: 1 }
    HourName { column: 2 }
    HourName { column: 3 }
    HourName { column: 4 }
    HourName { column: 5 }
    HourName { column: 6 }
    HourName { column: 7 }
    HourName { column: 8 }
    HourName { column: 9 }
    HourName { column: 10 }
    HourName { column: 11 }
}
