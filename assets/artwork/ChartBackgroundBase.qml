import QtQuick
import VayloDiary

// The background of a chart of the 0 to 10 scale: the axes, a grid line for every point and the
// scale labels. In the units of the chart's container; the day numbers come with the chart.
Item {
    id: root
    property real originX: 180
    property real baseLine: 1200
    property real pointHeight: 100
    property string scaleCaption: qsTr("Score, 0 to 10")

    Accessible.ignored: true

    // A line for each point, written out rather than repeated: cheaper to make each time a chart
    // is first shown.
    component PointLine: Rectangle {
        property int point: 0
        x: root.originX
        y: root.baseLine - point * root.pointHeight - height / 2
        width: Math.max(0, root.width - root.originX - 20)
        height: 2
        color: Theme.line
    }
    PointLine { point: 0; height: 4; color: Theme.frame }
    PointLine { point: 1 }
    PointLine { point: 2 }
    PointLine { point: 3 }
    PointLine { point: 4 }
    PointLine { point: 5 }
    PointLine { point: 6 }
    PointLine { point: 7 }
    PointLine { point: 8 }
    PointLine { point: 9 }
    PointLine { point: 10 }
    Rectangle {
        x: root.originX - 2
        y: root.baseLine - 10 * root.pointHeight
        width: 4
        height: 10 * root.pointHeight
        color: Theme.frame
    }
    Text {
        // 10 at the top down to 0 at the base line, one line per point.
        x: root.originX - 76
        width: 60
        y: root.baseLine - 10 * root.pointHeight - root.pointHeight / 2
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        lineHeightMode: Text.FixedHeight
        lineHeight: root.pointHeight
        text: "10\n9\n8\n7\n6\n5\n4\n3\n2\n1\n0"
        font.family: Theme.fontFamily
        font.pixelSize: Theme.smallSize
        font.weight: Font.Bold
        color: Theme.mutedText
    }
    Text {
        // The scale's caption, along the left axis.
        x: root.originX - 150 - width / 2 + height / 2
        y: root.baseLine - 5 * root.pointHeight - height / 2
        rotation: -90
        text: root.scaleCaption
        font.family: Theme.fontFamily
        font.pixelSize: Theme.smallSize
        color: Theme.mutedText
    }
    Text {
        x: root.originX - 150
        y: root.baseLine + 10
        text: qsTr("Day")
        font.family: Theme.fontFamily
        font.pixelSize: Theme.smallSize
        font.weight: Font.Bold
        color: Theme.mutedText
    }
}
