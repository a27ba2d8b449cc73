import QtQuick
import VayloDiary

// Said instead of the reports while the diary has no recorded day.
Column {
    width: 1400
    spacing: 40
    Accessible.role: Accessible.StaticText
    Accessible.name: heading.text + " " + body.text

    Text {
        id: heading
        width: parent.width
        text: qsTr("Nothing to report yet")
        wrapMode: Text.WordWrap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.titleSize
        font.weight: Font.Bold
        color: Theme.text
        Accessible.ignored: true
    }
    Text {
        id: body
        width: parent.width
        text: qsTr("Your charts appear here once you have recorded your first day. "
            + "Choose Diary in the menu below to record a day.")
        wrapMode: Text.WordWrap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
        lineHeight: 1.2
        color: Theme.text
        Accessible.ignored: true
    }
}
