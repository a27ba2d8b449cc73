import QtQuick
import VayloDiary

ReportButtonBase {
    text: qsTr("Symptom Pie Chart")
}
