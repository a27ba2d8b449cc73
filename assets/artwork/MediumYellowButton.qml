import QtQuick
import VayloDiary

// A medium button; code sets the text of its buttonText (a day to record, a comment's date).
// For day labels ("Thursday September 4") the day's name can stand on a line of its own, so that
// every label breaks the same way.
RoundedBox {
    id: root
    property string text
    property bool dayNameOnItsOwnLine: false
    signal pressed

    width: 480
    height: WindowClass.narrow ? Theme.touchNarrow : 92
    radius: WindowClass.narrow ? 10 : Theme.radius
    color: area.pressed ? Theme.yellowPressed : Theme.yellow
    border.color: Theme.frame
    border.width: WindowClass.narrow ? 1 : 2

    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Accessible.onPressAction: root.pressed()

    Text {
        id: buttonText
        objectName: "buttonText"
        anchors.fill: parent
        anchors.margins: WindowClass.narrow ? Theme.space1 : 10
        anchors.leftMargin: WindowClass.narrow ? Theme.space2 : 16
        anchors.rightMargin: WindowClass.narrow ? Theme.space2 : 16
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: root.dayNameOnItsOwnLine ? root.text.replace(" ", "\n") : root.text
        font.family: Theme.fontFamily
        font.pixelSize: WindowClass.narrow ? Theme.typeBody : Theme.smallSize
        font.weight: Font.Bold
        color: Theme.yellowText
        lineHeight: 0.95
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: WindowClass.narrow ? Theme.typeBody : 32
        Accessible.ignored: true
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.pressed()
    }
}
