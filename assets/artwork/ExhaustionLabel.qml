import QtQuick
import VayloDiary

// Key of the activity/exhaustion line chart: the exhaustion line.
KeyEntryBase {
    text: qsTr("Exhaustion score")
    mark: Theme.high
    line: true
}
