import QtQuick
import VayloDiary

ReportButtonBase {
    text: qsTr("Comments")
}
