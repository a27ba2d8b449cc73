import QtQuick
import VayloDiary

ReportButtonBase {
    text: "Activity Pie Chart"
}
