import QtQuick
import VayloDiary

// A block of wording drawn at design time.
Text {
    width: 880
    wrapMode: Text.WordWrap
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    lineHeight: 1.2
    color: Theme.text
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
