import QtQuick
import QtQuick.Layouts
import VayloDiary

// The title block of the reports in a narrow window: the diary's start date, the report's title
// (wrapped, never cut short) and its explanation, one under the other.
ColumnLayout {
    id: root
    property string mainTitle
    property string explanation
    property string titleDate
    property string explanationName: "reportsAdditional"
    spacing: Theme.space2

    Text {
        objectName: "titleDate"
        Layout.fillWidth: true
        text: qsTr("Diary started %1").arg(root.titleDate)
        wrapMode: Text.Wrap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.typeSecondary
        color: Theme.mutedText
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Text {
        objectName: "mainTitle"
        Layout.fillWidth: true
        visible: text !== ""
        text: root.mainTitle
        wrapMode: Text.Wrap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.typeTitle
        font.weight: Font.Bold
        color: Theme.text
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Text {
        objectName: root.explanationName
        Layout.fillWidth: true
        visible: text.trim().length > 0
        text: root.explanation
        wrapMode: Text.WordWrap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.typeBody
        lineHeight: 1.15
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
