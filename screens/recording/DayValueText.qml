import QtQuick
import VayloDiary

// A slider's value beside its name on a narrow page ("3", "40%"), in the frame of the design's
// value box.
RoundedBox {
    id: root
    property string text
    implicitWidth: Math.max(Theme.touchNarrow + Theme.space4, value.implicitWidth + 2 * Theme.space3)
    implicitHeight: value.implicitHeight + Theme.space2
    radius: Theme.space2
    color: Theme.surface
    border.color: Theme.line
    border.width: 1
    Accessible.ignored: true
    Text {
        id: value
        objectName: "buttonText"
        anchors.centerIn: parent
        text: root.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.typeLead
        font.weight: Font.Bold
        color: Theme.text
        Accessible.ignored: true
    }
}
