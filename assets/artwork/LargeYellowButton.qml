import QtQuick
import VayloDiary

// The large main-action button; code sets the text of its buttonText. A button that is not
// enabled looks greyed out, and neither a tap nor a screen reader presses it.
RoundedBox {
    id: root
    property alias text: buttonText.text
    // A choice that loses something (deleting a diary, restoring over it): the page's colour with
    // a thick outline in the high level's red, unlike the safe yellow one.
    property bool destructive: false
    // Done (the changes are saved): the page's colour with the chosen colour's outline and a
    // tick before the text, so that "Saved" never reads as the "Save" still to press.
    property bool done: false
    signal pressed

    // The narrow layouts: a thumb's row, the column's width (set by the page).
    implicitWidth: WindowClass.narrow ? 120 : 760
    implicitHeight: WindowClass.narrow ? Math.max(56, buttonText.implicitHeight + 2 * Theme.space2) : 140
    radius: WindowClass.narrow ? 12 : Theme.radius
    color: !enabled ? Theme.deselected : destructive || done ? (area.pressed ? Theme.deselected : Theme.surface)
                                       : area.pressed ? Theme.yellowPressed : Theme.yellow
    border.color: !enabled ? Theme.line : destructive ? Theme.high : done ? (Theme.lowLight ? Theme.text : Theme.selected) : Theme.frame
    border.width: destructive || done ? (WindowClass.narrow ? 3 : 6) : WindowClass.narrow ? 1 : 2

    Accessible.role: Accessible.Button
    Accessible.name: buttonText.text
    // Qt Quick of Qt 6.4 has no disabled state for screen readers: a button that is off says so.
    Accessible.description: enabled ? "" : qsTr("Not available")
    Accessible.onPressAction: if (root.enabled) root.pressed()

    Text {
        id: buttonText
        objectName: "buttonText"
        anchors.fill: parent
        anchors.margins: WindowClass.narrow ? Theme.space2 : 16
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: Theme.fontFamily
        font.pixelSize: WindowClass.narrow ? Theme.typeLead : Theme.buttonSize
        font.weight: Font.Bold
        color: !root.enabled ? Theme.mutedText : root.destructive || root.done ? Theme.text : Theme.yellowText
        wrapMode: Text.WordWrap
        // A fitted text is the text as it is while it fits at its full size; fitting lays it out
        // many times, so it is asked for only when the text is wider than the button.
        fontSizeMode: WindowClass.narrow || ThemePalette.fitsButton(text, width) ? Text.FixedSize : Text.HorizontalFit
        minimumPixelSize: WindowClass.narrow ? Theme.typeBody : Theme.smallSize
        Accessible.ignored: true
    }

    // The tick of a done button, left of its text.
    Item {
        visible: root.done
        width: 60
        height: 60
        scale: WindowClass.narrow ? 0.4 : 1
        x: WindowClass.narrow ? Theme.space4 - 18 : 40
        anchors.verticalCenter: parent.verticalCenter
        Rectangle { x: 10; y: 30; width: 22; height: 9; radius: 4; rotation: 45; color: Theme.lowLight ? Theme.text : Theme.selected }
        Rectangle { x: 20; y: 25; width: 36; height: 9; radius: 4; rotation: -50; color: Theme.lowLight ? Theme.text : Theme.selected }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.pressed()
    }
}
