import QtQuick
import VayloDiary

ReportButtonBase {
    text: qsTr("Activity/Exhaustion Line Chart")
}
