import QtQuick
import VayloDiary

// The label of a slider; code sets the text of its child `symptom`.
Item {
    property alias text: symptom.text

    width: 560
    height: Math.max(96, symptom.implicitHeight)
    // The narrow layouts: a label above its full-width slider, as tall as its lines.
    implicitWidth: 280
    implicitHeight: WindowClass.narrow ? symptom.implicitHeight : height
    Accessible.role: Accessible.StaticText
    Accessible.name: symptom.text

    Text {
        id: symptom
        objectName: "symptom"
        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.WordWrap
        font.family: Theme.fontFamily
        font.pixelSize: WindowClass.narrow ? Theme.typeLead : Theme.buttonSize
        font.weight: Font.Bold
        color: Theme.text
        Accessible.ignored: true
    }
}
