import QtQuick
import VayloDiary

// A block of wording drawn at design time (body text of the type scale in the narrow layouts).
Text {
    width: 880
    wrapMode: Text.WordWrap
    font.family: Theme.fontFamily
    font.pixelSize: WindowClass.narrow ? Theme.typeBody : Theme.bodySize
    lineHeight: WindowClass.narrow ? 1.3 : 1.2
    color: Theme.text
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
