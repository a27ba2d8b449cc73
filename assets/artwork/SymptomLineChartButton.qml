import QtQuick
import VayloDiary

ReportButtonBase {
    text: "Symptom Line Chart"
}
