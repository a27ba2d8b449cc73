import QtQuick
import VayloDiary

// Shows a slider's value; code sets the text of its buttonText.
RoundedBox {
    property alias text: buttonText.text

    width: 220
    height: 120
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.line
    border.width: 2
    Accessible.ignored: true

    Text {
        id: buttonText
        objectName: "buttonText"
        anchors.centerIn: parent
        text: "--"
        font.family: Theme.fontFamily
        font.pixelSize: Theme.buttonSize
        font.weight: Font.Bold
        color: Theme.text
        Accessible.ignored: true
    }
}
