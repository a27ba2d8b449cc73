import QtQuick
import VayloDiary

ReportButtonBase {
    text: qsTr("Activity Pie Chart")
}
