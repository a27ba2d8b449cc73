import QtQuick
import VayloDiary

// A report button of the narrow layouts: one line, as wide as its label, in the strip of report
// buttons. Selected while its report is on show, as the wide column's buttons.
RoundedBox {
    id: root
    property string text
    property bool selected: false
    signal pressed

    implicitWidth: Math.ceil(label.implicitWidth) + 2 * Theme.space4
    implicitHeight: Theme.touchNarrow
    radius: Theme.space2
    color: selected ? Theme.selected : area.pressed ? Theme.yellowPressed : Theme.yellow
    border.color: selected ? Theme.text : Theme.frame
    border.width: selected ? 3 : 1

    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Accessible.checkable: true
    Accessible.checked: root.selected
    Accessible.onPressAction: root.pressed()

    Text {
        id: label
        objectName: "buttonText"
        anchors.centerIn: parent
        text: root.text
        wrapMode: Text.NoWrap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.typeSecondary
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
