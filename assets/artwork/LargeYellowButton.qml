import QtQuick
import VayloDiary

// The large main-action button; code sets the text of its buttonText.
Rectangle {
    id: root
    property alias text: buttonText.text
    signal pressed

    width: 760
    height: 140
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
        anchors.margins: 16
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: Theme.fontFamily
        font.pixelSize: Theme.buttonSize
        font.weight: Font.Bold
        color: Theme.yellowText
        wrapMode: Text.WordWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.smallSize
        Accessible.ignored: true
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.pressed()
    }
}
