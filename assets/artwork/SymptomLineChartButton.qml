import QtQuick
import VayloDiary

ReportButtonBase {
    text: qsTr("Symptom Line Chart")
}
