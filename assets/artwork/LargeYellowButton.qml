import QtQuick
import VayloDiary

// The large main-action button; code sets the text of its buttonText. A button that is not
// enabled looks greyed out, and neither a tap nor a screen reader presses it.
RoundedBox {
    id: root
    property alias text: buttonText.text
    signal pressed

    width: 760
    height: 140
    radius: Theme.radius
    color: !enabled ? Theme.deselected : area.pressed ? Theme.yellowPressed : Theme.yellow
    border.color: enabled ? Theme.frame : Theme.line
    border.width: 2

    Accessible.role: Accessible.Button
    Accessible.name: buttonText.text
    // Qt Quick of Qt 6.4 has no disabled state for screen readers: a button that is off says so.
    Accessible.description: enabled ? "" : "Not available"
    Accessible.onPressAction: if (root.enabled) root.pressed()

    Text {
        id: buttonText
        objectName: "buttonText"
        anchors.fill: parent
        anchors.margins: 16
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: Theme.fontFamily
        font.pixelSize: Theme.buttonSize
        font.weight: Font.Bold
        color: root.enabled ? Theme.yellowText : Theme.mutedText
        wrapMode: Text.WordWrap
        // A fitted text is the text as it is while it fits at its full size; fitting lays it out
        // many times, so it is asked for only when the text is wider than the button.
        fontSizeMode: ThemePalette.fitsButton(text, width) ? Text.FixedSize : Text.HorizontalFit
        minimumPixelSize: Theme.smallSize
        Accessible.ignored: true
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.pressed()
    }
}
