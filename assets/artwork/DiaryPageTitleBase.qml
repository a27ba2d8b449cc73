import QtQuick
import VayloDiary

// The title of a page of the day flow: the day (code sets titleDate) and a line of guidance.
Column {
    id: root
    property alias titleDate: titleDate.text
    property alias guidance: guidance.text
    width: 1856
    spacing: WindowClass.narrow ? Theme.space2 : 12
    Text {
        id: titleDate
        objectName: "titleDate"
        width: parent.width
        font.family: Theme.fontFamily
        font.pixelSize: WindowClass.narrow ? Theme.typeTitle : Theme.titleSize
        font.weight: Font.Bold
        color: Theme.text
        // A narrow page wraps the date rather than cut it short.
        elide: WindowClass.narrow ? Text.ElideNone : Text.ElideRight
        wrapMode: WindowClass.narrow ? Text.Wrap : Text.NoWrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    IntroTextBase {
        id: guidance
        width: parent.width
        visible: text !== ""
    }
}
