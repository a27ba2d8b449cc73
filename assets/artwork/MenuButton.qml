import QtQuick
import VayloDiary

// Opens and closes the bottom menu; code sets its text, "MENU" or "CLOSE".
RoundedBox {
    id: root
    property alias text: menuButtonText.text
    signal pressed
    width: WindowClass.narrow ? 140 : 300
    height: WindowClass.narrow ? Theme.touchNarrow : 104
    radius: height / 2
    color: area.pressed ? Theme.yellowPressed : Theme.yellow
    Accessible.role: Accessible.Button
    Accessible.name: menuButtonText.text
    Accessible.onPressAction: root.pressed()
    Text {
        id: menuButtonText
        objectName: "menuButtonText"
        anchors.centerIn: parent
        font.family: Theme.fontFamily
        font.pixelSize: WindowClass.narrow ? Theme.typeLead : Theme.buttonSize
        font.weight: Font.Bold
        color: Theme.yellowText
        Accessible.ignored: true
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: root.pressed() }
}
