import QtQuick
import VayloDiary

// Opens and closes the bottom menu; code sets its text, "MENU" or "CLOSE".
RoundedBox {
    id: root
    property alias text: menuButtonText.text
    signal pressed
    width: 300
    height: 104
    radius: 52
    color: area.pressed ? Theme.yellowPressed : Theme.yellow
    Accessible.role: Accessible.Button
    Accessible.name: menuButtonText.text
    Accessible.onPressAction: root.pressed()
    Text {
        id: menuButtonText
        objectName: "menuButtonText"
        anchors.centerIn: parent
        font.family: Theme.fontFamily
        font.pixelSize: Theme.buttonSize
        font.weight: Font.Bold
        color: Theme.yellowText
        Accessible.ignored: true
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: root.pressed() }
}
