import QtQuick
import VayloDiary

// One destination of the open bottom menu: a coloured mark and its label.
RoundedBox {
    id: root
    property string label
    property color mark: Theme.rest
    property bool active: true
    // The screen shown now: marked as the current one (a lighter fill and a bar under its
    // label), never greyed as an item that leads nowhere is.
    property bool current: false
    readonly property bool narrowRow: WindowClass.narrow
    signal pressed

    width: 260
    height: 150
    implicitWidth: narrowRow ? 240 : 260
    implicitHeight: narrowRow ? Theme.touchNarrow + Theme.space1 : 150
    radius: narrowRow ? 12 : 20
    color: current ? Theme.menuPressed : area.pressed && active ? Theme.menuPressed : "transparent"
    opacity: active || current ? 1 : 0.45
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.description: current ? qsTr("Current screen") : ""
    Accessible.onPressAction: root.pressed()

    // The narrow layouts: a row with the mark at the left and the label beside it.
    Loader {
        active: root.narrowRow
        anchors.fill: parent
        sourceComponent: Item {
            RoundedBox {
                id: rowMark
                x: Theme.space4
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                radius: 10
                color: root.mark
            }
            Text {
                anchors.left: rowMark.right
                anchors.leftMargin: Theme.space4
                anchors.verticalCenter: parent.verticalCenter
                text: root.label
                font.family: Theme.fontFamily
                font.pixelSize: Theme.typeLead
                font.weight: root.current ? Font.Bold : Font.Normal
                color: Theme.menuText
                Accessible.ignored: true
            }
            Text {
                visible: root.current
                anchors.right: parent.right
                anchors.rightMargin: Theme.space4
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("You are here")
                font.family: Theme.fontFamily
                font.pixelSize: Theme.typeSecondary
                color: Theme.menuText
                Accessible.ignored: true
            }
        }
    }
    // The design: the current item's bar under its label.
    Rectangle {
        visible: root.current && !root.narrowRow
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        width: parent.width - 60
        height: 6
        radius: 3
        color: Theme.menuText
    }

    RoundedBox {
        visible: !root.narrowRow
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        width: 56
        height: 56
        radius: 28
        color: root.mark
    }
    Text {
        visible: !root.narrowRow
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        // A longer name (German's "Neues Tagebuch") is set smaller to stay within its item, clear of the next.
        width: parent.width - 16
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 28
        text: root.label
        font.family: Theme.fontFamily
        font.pixelSize: Theme.smallSize
        font.weight: Font.Bold
        color: Theme.menuText
        Accessible.ignored: true
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: root.pressed() }
}
