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
        // many times, so it is asked for only when the text is wider than the button. A short
        // Latin text that fits even at the font's widest character is not measured at all.
        fontSizeMode: (!surelyFits(text, width) && fullSize.advanceWidth > width) ? Text.HorizontalFit : Text.FixedSize
        function surelyFits(s: string, room: real): bool {
            return s.length * Theme.buttonWidestCharacter <= room && /^[\u0000-\u024f]*$/.test(s)
        }
        minimumPixelSize: Theme.smallSize
        Accessible.ignored: true
    }
    TextMetrics {
        id: fullSize
        font: buttonText.font
        text: buttonText.text
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: root.pressed()
    }
}
