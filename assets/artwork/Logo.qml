import QtQuick
import VayloDiary

// The app's name with a small mark of the five activity colours.
Item {
    width: 620
    height: 120
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Vaylo Diary")

    Row {
        id: mark
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        height: 96
        // Written out rather than repeated: the home screen's first frame makes them.
        component Bar: RoundedBox {
            property int step: 0
            width: 20
            height: 40 + step * 14
            radius: 10
            y: 96 - height
        }
        Bar { step: 0; color: Theme.sleep }
        Bar { step: 1; color: Theme.rest }
        Bar { step: 2; color: Theme.low }
        Bar { step: 3; color: Theme.medium }
        Bar { step: 4; color: Theme.high }
    }
    Text {
        anchors.left: mark.right
        anchors.leftMargin: 28
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Vaylo Diary")
        font.family: Theme.fontFamily
        font.pixelSize: Theme.logoSize
        font.weight: Font.Bold
        color: Theme.text
        Accessible.ignored: true
    }
}
