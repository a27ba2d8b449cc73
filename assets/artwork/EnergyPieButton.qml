import QtQuick
import VayloDiary

ReportButtonBase {
    text: qsTr("Energy Domains Pie Chart")
}
