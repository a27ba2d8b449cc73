import QtQuick
import VayloDiary

// The app's name with a small mark of the five activity colours.
Item {
    width: 620
    height: 120
    Accessible.role: Accessible.StaticText
    Accessible.name: "Vaylo Diary"

    Row {
        id: mark
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        height: 96
        Repeater {
            model: [Theme.sleep, Theme.rest, Theme.low, Theme.medium, Theme.high]
            RoundedBox {
                required property color modelData
                required property int index
                width: 20
                height: 40 + index * 14
                radius: 10
                y: 96 - height
                color: modelData
            }
        }
    }
    Text {
        anchors.left: mark.right
        anchors.leftMargin: 28
        anchors.verticalCenter: parent.verticalCenter
        text: "Vaylo Diary"
        font.family: Theme.fontFamily
        font.pixelSize: Theme.logoSize
        font.weight: Font.Bold
        color: Theme.text
        Accessible.ignored: true
    }
}
