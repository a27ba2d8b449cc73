import QtQuick
import VayloDiary

// The box that shows one day's comment, as it was written. A long comment scrolls inside it.
Item {
    id: root
    property string message
    width: 1100
    height: Math.min(commentsText.implicitHeight, 760)
    clip: true
    Accessible.role: Accessible.StaticText
    Accessible.name: commentsText.text

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: commentsText.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        Text {
            id: commentsText
            objectName: "commentsText"
            width: flick.width - 24
            text: root.message
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
            lineHeight: 1.2
            color: Theme.text
            Accessible.ignored: true
        }
    }
    ScrollMark {
        flickable: flick
    }
}
