import QtQuick
import VayloDiary

// The background of the activity/exhaustion bar chart, with its key under the day numbers.
ChartBackgroundBase {
    id: root
    baseLine: 1210
    scaleCaption: qsTr("Rating and score, 0 to 10")
    // A narrow layout lists the key below the chart instead.
    property bool keyShown: true

    Row {
        visible: root.keyShown
        x: root.originX
        y: root.baseLine + 70
        spacing: 60
        KeyEntryBase { text: qsTr("Activity: how active your waking hours were"); mark: Theme.low }
        KeyEntryBase { text: qsTr("Exhaustion score"); mark: Theme.high }
    }
}
