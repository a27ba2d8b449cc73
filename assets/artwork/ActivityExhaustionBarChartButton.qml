import QtQuick
import VayloDiary

ReportButtonBase {
    text: "Activity/Exhaustion Bar Chart"
}
