import QtQuick
import VayloDiary

ReportButtonBase {
    text: "Symptom Pie Chart"
}
