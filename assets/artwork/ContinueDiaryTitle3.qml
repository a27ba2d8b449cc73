import QtQuick
import VayloDiary

// The comments page's title.
DiaryPageTitleBase {
    guidance: qsTr("Anything else about this day? Write it in the box and press SAVE.")
}
