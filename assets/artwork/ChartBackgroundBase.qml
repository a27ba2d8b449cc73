import QtQuick
import VayloDiary

// The background of a chart of the 0 to 10 scale: the axes, a grid line for every point, the
// scale labels, and the day numbers along the bottom (placed by code). In the units of the
// chart's container.
Item {
    id: root
    property real originX: 180
    property real baseLine: 1200
    property real pointHeight: 100
    property var dayLabels: []      // [{x, text}]
    property string scaleCaption: "Score, 0 to 10"

    Accessible.ignored: true

    Repeater {
        model: 11
        Rectangle {
            required property int index
            x: root.originX
            y: root.baseLine - index * root.pointHeight - height / 2
            width: Math.max(0, root.width - root.originX - 20)
            height: index === 0 ? 4 : 2
            color: index === 0 ? Theme.frame : Theme.line
        }
    }
    Rectangle {
        x: root.originX - 2
        y: root.baseLine - 10 * root.pointHeight
        width: 4
        height: 10 * root.pointHeight
        color: Theme.frame
    }
    Repeater {
        model: 11
        Text {
            required property int index
            x: root.originX - 76
            width: 60
            y: root.baseLine - index * root.pointHeight - height / 2
            horizontalAlignment: Text.AlignRight
            text: String(index)
            font.family: Theme.fontFamily
            font.pixelSize: 30
            font.weight: Font.Bold
            color: Theme.mutedText
        }
    }
    Text {
        // The scale's caption, along the left axis.
        x: root.originX - 150 - width / 2 + height / 2
        y: root.baseLine - 5 * root.pointHeight - height / 2
        rotation: -90
        text: root.scaleCaption
        font.family: Theme.fontFamily
        font.pixelSize: 30
        color: Theme.mutedText
    }
    Text {
        x: root.originX - 150
        y: root.baseLine + 10
        text: "Day"
        font.family: Theme.fontFamily
        font.pixelSize: 30
        font.weight: Font.Bold
        color: Theme.mutedText
    }
    Repeater {
        model: root.dayLabels
        Text {
            required property var modelData
            x: modelData.x - width / 2
            y: root.baseLine + 10
            text: modelData.text
            font.family: Theme.fontFamily
            font.pixelSize: 28
            color: Theme.mutedText
        }
    }
}
