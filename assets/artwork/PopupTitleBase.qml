import QtQuick
import VayloDiary

Text {
    wrapMode: Text.WordWrap
    font.family: Theme.fontFamily
    font.pixelSize: WindowClass.narrow ? Theme.typeTitle : Theme.titleSize
    font.weight: Font.Bold
    color: Theme.text
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
