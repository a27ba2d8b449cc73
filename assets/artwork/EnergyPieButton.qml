import QtQuick
import VayloDiary

ReportButtonBase {
    text: "Energy Domains Pie Chart"
}
