import QtQuick
import VayloDiary

// A day of the day list; code sets the text of its buttonText.
Rectangle {
    id: root
    property alias text: buttonText.text
    signal pressed

    width: 440
    height: 120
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
        anchors.margins: 10
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: Theme.fontFamily
        font.pixelSize: Theme.smallSize
        font.weight: Font.Bold
        color: Theme.yellowText
        wrapMode: Text.WordWrap
        lineHeight: 0.95
        Accessible.ignored: true
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.pressed()
    }
}
