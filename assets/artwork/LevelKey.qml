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
        ? "Key: violet sleep, light blue rest, green low, yellow medium, pink high, dark grey not recorded"
        : "Key: dark blue sleep, light blue rest, green low, yellow medium, red high, grey not recorded"

    Repeater {
        model: [Theme.sleep, Theme.rest, Theme.low, Theme.medium, Theme.high, Theme.notSet]
        RoundedBox {
            required property int index
            required property color modelData
            x: 4
            y: index * root.step + 4
            width: 36
            height: 36
            radius: 4
            color: modelData
        }
    }
    Text {
        x: 58
        lineHeightMode: Text.FixedHeight
        lineHeight: root.step
        verticalAlignment: Text.AlignTop
        text: "Sleep\nRest\nLow\nMedium\nHigh\nNot recorded"
        font.family: Theme.fontFamily
        font.pixelSize: Theme.smallSize
        color: Theme.text
        Accessible.ignored: true
    }
}
