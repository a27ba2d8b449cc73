import QtQuick
import VayloDiary

// The title block of the reports: the report's title and its explanation on the left, the
// diary's start date at the top of the button column. Code sets the three text fields.
Item {
    id: root
    property alias mainTitle: mainTitle.text
    property alias explanation: explanation.text
    property alias titleDate: titleDate.text
    // The name of the explanation field: "reportsAdditional", or "paraText" in the archive.
    property string explanationName: "reportsAdditional"
    // Where the button column begins, from the block's left edge.
    property real dateColumnX: 1520
    property real textWidth: 1480
    readonly property real textBottom: explanation.visible ? explanation.y + explanation.height : mainTitle.y + mainTitle.height

    width: 1988
    height: textBottom

    Text {
        id: mainTitle
        objectName: "mainTitle"
        width: root.textWidth
        font.family: Theme.fontFamily
        font.pixelSize: Theme.titleSize
        font.weight: Font.Bold
        color: Theme.text
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Text {
        id: explanation
        objectName: root.explanationName
        y: mainTitle.height + 16
        width: root.textWidth
        visible: text.trim().length > 0
        wrapMode: Text.WordWrap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.smallSize
        lineHeight: 1.15
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Column {
        x: root.dateColumnX
        y: 6
        spacing: 0
        Text {
            text: qsTr("Diary started")
            font.family: Theme.fontFamily
            font.pixelSize: Theme.smallSize
            color: Theme.mutedText
            Accessible.ignored: true
        }
        Text {
            id: titleDate
            objectName: "titleDate"
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
            font.weight: Font.Bold
            color: Theme.text
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Diary started ") + text
        }
    }
}
