import QtQuick
import VayloDiary

// The energy domains page's title.
DiaryPageTitleBase {
    guidance: "How was your energy used on this day? Move each slider; together they can make up to 100%."
}
