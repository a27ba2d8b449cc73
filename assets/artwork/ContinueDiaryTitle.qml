import QtQuick
import VayloDiary

// The activity page's title.
DiaryPageTitleBase {
    guidance: qsTr("Choose a level below, then tap a half-hour, or sweep your finger across several. "
        + "In each hour, the upper circle is its first half.")
}
