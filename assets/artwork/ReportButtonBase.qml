import QtQuick
import VayloDiary

// A report button: names its report; "selected" while its report is on show.
Rectangle {
    id: root
    property alias text: buttonText.text
    readonly property bool isSelected: state === "selected"
    signal pressed

    width: 430
    height: 100
    radius: Theme.radius
    state: "deselected"
    border.width: isSelected ? 6 : 2

    Accessible.role: Accessible.Button
    Accessible.name: buttonText.text
    Accessible.checkable: true
    Accessible.checked: root.isSelected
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
        font.pixelSize: Theme.smallSize
        font.weight: Font.Bold
        Accessible.ignored: true
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.pressed()
    }

    states: [
        State {
            name: "selected"
            PropertyChanges { target: root; color: Theme.selected; border.color: Theme.text }
            PropertyChanges { target: buttonText; color: Theme.selectedText }
        },
        State {
            name: "deselected"
            PropertyChanges { target: root; color: area.pressed ? Theme.yellowPressed : Theme.yellow; border.color: Theme.frame }
            PropertyChanges { target: buttonText; color: Theme.yellowText }
        }
    ]
}
