import QtQuick
import VayloDiary

ReportButtonBase {
    text: "Comments"
}
