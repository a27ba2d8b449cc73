import QtQuick
import VayloDiary

// The energy domains page's title.
DiaryPageTitleBase {
    guidance: qsTr("How was your energy used on this day? Move each slider; together they can make up to 100%.")
}
