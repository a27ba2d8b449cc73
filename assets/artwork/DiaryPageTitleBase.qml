import QtQuick
import VayloDiary

// The title of a page of the day flow: the day (code sets titleDate) and a line of guidance.
Column {
    id: root
    property alias titleDate: titleDate.text
    property alias guidance: guidance.text
    width: 1856
    spacing: 12
    Text {
        id: titleDate
        objectName: "titleDate"
        width: parent.width
        font.family: Theme.fontFamily
        font.pixelSize: Theme.titleSize
        font.weight: Font.Bold
        color: Theme.text
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    IntroTextBase {
        id: guidance
        width: parent.width
        visible: text !== ""
    }
}
