import QtQuick
import VayloDiary

// A small choice button (a length in weeks, an hour of sleep). Code sets the text of its
// buttonText and switches its states "selected" and "deselected".
RoundedBox {
    id: root
    property alias text: buttonText.text
    readonly property bool isSelected: state === "selected"
    signal pressed

    width: 150
    height: 120
    implicitWidth: WindowClass.narrow ? Theme.touchNarrow : 150
    implicitHeight: WindowClass.narrow ? Theme.touchNarrow + Theme.space1 : 120
    radius: WindowClass.narrow ? 10 : Theme.radius
    state: "deselected"
    border.width: WindowClass.narrow ? (isSelected ? 3 : 1) : (isSelected ? 6 : 2)

    Accessible.role: Accessible.Button
    Accessible.name: buttonText.text
    Accessible.checkable: true
    Accessible.checked: root.isSelected
    Accessible.onPressAction: root.pressed()

    Text {
        id: buttonText
        objectName: "buttonText"
        anchors.centerIn: parent
        // The design's buttons keep their size: a longer label (Spanish "3 días después") is set
        // smaller to stay inside the frame. A narrow layout's button grows with its label instead.
        readonly property real room: root.width - 2 * root.border.width - 16
        readonly property bool fitted: !WindowClass.narrow && !ThemePalette.fitsButton(text, room)
        width: fitted ? room : implicitWidth
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: fitted ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: Theme.smallSize
        font.family: Theme.fontFamily
        font.pixelSize: WindowClass.narrow ? Theme.typeLead : Theme.buttonSize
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
