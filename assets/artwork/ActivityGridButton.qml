import QtQuick
import VayloDiary

ReportButtonBase {
    text: "Activity Grid"
}
