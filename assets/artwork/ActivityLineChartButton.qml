import QtQuick
import VayloDiary

ReportButtonBase {
    text: "Activity/Exhaustion Line Chart"
}
