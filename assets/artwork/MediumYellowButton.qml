import QtQuick
import VayloDiary

// A day of the day list; code sets the text of its buttonText ("Thursday September 4"). The day's
// name stands on a line of its own, so that every label breaks the same way.
Rectangle {
    id: root
    property string text
    signal pressed

    width: 440
    height: 120
    radius: Theme.radius
    color: area.pressed ? Theme.yellowPressed : Theme.yellow
    border.color: Theme.frame
    border.width: 2

    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Accessible.onPressAction: root.pressed()

    Text {
        id: buttonText
        objectName: "buttonText"
        anchors.fill: parent
        anchors.margins: 10
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: root.text.replace(" ", "\n")
        font.family: Theme.fontFamily
        font.pixelSize: Theme.smallSize
        font.weight: Font.Bold
        color: Theme.yellowText
        lineHeight: 0.95
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 32
        Accessible.ignored: true
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.pressed()
    }
}
