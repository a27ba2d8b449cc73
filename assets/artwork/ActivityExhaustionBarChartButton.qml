import QtQuick
import VayloDiary

ReportButtonBase {
    text: qsTr("Activity/Exhaustion Bar Chart")
}
