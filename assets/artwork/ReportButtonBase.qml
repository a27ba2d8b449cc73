import QtQuick
import VayloDiary

// A report button: names its report; selected while its report is on show.
RoundedBox {
    id: root
    property alias text: buttonText.text
    property bool selected: false
    // The label's size: two lines of it fit the button with room above and below.
    property int textSize: Theme.smallSize
    signal pressed

    width: 430
    height: 100
    radius: Theme.radius
    color: selected ? Theme.selected : area.pressed ? Theme.yellowPressed : Theme.yellow
    border.color: selected ? Theme.text : Theme.frame
    border.width: selected ? 6 : 2
    // Nine alike on the reports screen: drawn once, as one image each look.
    wholeImage: true

    Accessible.role: Accessible.Button
    Accessible.name: buttonText.text
    Accessible.checkable: true
    Accessible.checked: root.selected
    Accessible.onPressAction: root.pressed()

    Text {
        id: buttonText
        objectName: "buttonText"
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        lineHeight: 0.95
        font.family: Theme.fontFamily
        font.pixelSize: root.textSize
        font.weight: Font.Bold
        color: root.selected ? Theme.selectedText : Theme.yellowText
        Accessible.ignored: true
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.pressed()
    }
}
