import QtQuick
import VayloDiary

// A medium button; code sets the text of its buttonText (a comment's date).
Rectangle {
    id: root
    property alias text: buttonText.text
    signal pressed

    width: 480
    height: 92
    radius: Theme.radius
    color: area.pressed ? Theme.yellowPressed : Theme.yellow
    border.color: Theme.frame
    border.width: 2

    Accessible.role: Accessible.Button
    Accessible.name: buttonText.text
    Accessible.onPressAction: root.pressed()

    Text {
        id: buttonText
        objectName: "buttonText"
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: Theme.fontFamily
        font.pixelSize: Theme.smallSize
        font.weight: Font.Bold
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 32
        color: Theme.yellowText
        Accessible.ignored: true
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.pressed()
    }
}
