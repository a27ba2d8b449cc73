import QtQuick
import VayloDiary

// Key of the activity/exhaustion line chart: the activity line.
KeyEntryBase {
    text: qsTr("Activity: how active your waking hours were")
    mark: Theme.low
    line: true
}
