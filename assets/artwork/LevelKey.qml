import QtQuick
import VayloDiary

// What the colours of the activity grid stand for: a box of each level's colour beside its name.
Item {
    id: root
    readonly property int step: 54
    width: 300
    height: 6 * step
    Accessible.role: Accessible.StaticText
    // The colours as they look in the theme in force.
    Accessible.name: Theme.lowLight
        ? qsTr("Key: violet sleep, light blue rest, green low, yellow medium, pink high, dark grey not recorded")
        : qsTr("Key: dark blue sleep, light blue rest, green low, yellow medium, red high, grey not recorded")

    // One box a level, written out rather than repeated: cheaper to make.
    component LevelBox: RoundedBox {
        x: 4
        width: 36
        height: 36
        radius: 4
    }
    LevelBox { y: 4; color: Theme.sleep }
    LevelBox { y: 1 * root.step + 4; color: Theme.rest }
    LevelBox { y: 2 * root.step + 4; color: Theme.low }
    LevelBox { y: 3 * root.step + 4; color: Theme.medium }
    LevelBox { y: 4 * root.step + 4; color: Theme.high }
    LevelBox { y: 5 * root.step + 4; color: Theme.notSet }
    Text {
        x: 50
        lineHeightMode: Text.FixedHeight
        lineHeight: root.step
        verticalAlignment: Text.AlignTop
        text: qsTr("Sleep\nRest\nLow\nMedium\nHigh\nNot recorded")
        font.family: Theme.fontFamily
        font.pixelSize: Theme.smallSize
        color: Theme.text
        Accessible.ignored: true
    }
}
