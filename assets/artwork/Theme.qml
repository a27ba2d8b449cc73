pragma Singleton
import QtQuick
import VayloDiary

// Colours, type and spacing of every screen. Views use these, never literals.
QtObject {
    // The colours of the theme in force ("Light" or "Low light"), from the palette the charts
    // read too; they change at once when the theme is switched.
    readonly property bool lowLight: ThemePalette.lowLight
    readonly property var colours: ThemePalette.colours
    readonly property color background: colours.background
    readonly property color letterbox: colours.letterbox
    readonly property color surface: colours.surface
    readonly property color text: colours.text
    readonly property color mutedText: colours.mutedText
    readonly property color line: colours.line
    readonly property color frame: colours.frame
    readonly property color yellow: colours.yellow
    readonly property color yellowPressed: colours.yellowPressed
    readonly property color yellowText: colours.yellowText
    readonly property color selected: colours.selected
    readonly property color selectedText: colours.selectedText
    readonly property color deselected: colours.deselected
    readonly property color sleep: colours.sleep
    readonly property color rest: colours.rest
    readonly property color low: colours.low
    readonly property color medium: colours.medium
    readonly property color high: colours.high
    readonly property color notSet: colours.notSet
    readonly property color levelTextOnDark: colours.levelTextOnDark
    readonly property color levelTextOnLight: colours.levelTextOnLight
    readonly property color menuBar: colours.menuBar
    readonly property color menuText: colours.menuText
    readonly property color menuPressed: colours.menuPressed
    readonly property color cover: colours.cover
    // Symptoms and energy domains, by position: their own colour-blind-safe categorical colours.
    readonly property var categories: [colours.category1, colours.category2, colours.category3, colours.category4,
                                       colours.category5, colours.category6, colours.category7, colours.category8]

    // The type, from the palette, where start-up reads it too.
    readonly property string fontFamily: ThemePalette.fontFamily
    readonly property int bodySize: ThemePalette.bodySize
    readonly property int smallSize: ThemePalette.smallSize
    readonly property int buttonSize: ThemePalette.buttonSize
    readonly property int titleSize: ThemePalette.titleSize
    readonly property int bigNumberSize: ThemePalette.bigNumberSize
    readonly property int badgeTitleSize: ThemePalette.badgeTitleSize
    readonly property int logoSize: ThemePalette.logoSize

    readonly property int touchMin: 88
    readonly property int gap: 32
    readonly property int margin: 96
    readonly property int radius: 24

    // The narrow layouts (compact and medium, WindowClass.narrow) in logical pixels: one spacing
    // scale, one type scale, one margin and the least size of a control. Expanded keeps the
    // design's values above.
    readonly property int space1: 4
    readonly property int space2: 8
    readonly property int space3: 12
    readonly property int space4: 16
    readonly property int space5: 24
    readonly property int space6: 32
    readonly property int narrowMargin: 16
    readonly property int narrowColumnMost: 600   // the widest column of a narrow page
    readonly property int typeChart: 12
    readonly property int typeSecondary: 14
    readonly property int typeBody: 16
    readonly property int typeLead: 18
    readonly property int typeTitle: 22
    readonly property int typeHeadline: 28
    readonly property int touchNarrow: 48
    readonly property int touchGap: 8

    // The design screen, in units; the window scales it uniformly.
    readonly property int designWidth: 2048
    readonly property int designHeight: 1536

    function levelColor(level) {
        switch (level) {
        case "sleep": return sleep
        case "rest": return rest
        case "low": return low
        case "medium": return medium
        case "high": return high
        default: return notSet
        }
    }

    // The colour of the symptom or energy domain at this position (0 first).
    function categoryColor(position) {
        return categories[((position % categories.length) + categories.length) % categories.length]
    }

    // The component of an artwork element, by its element name ("errorText01" -> ErrorText01.qml).
    function artworkUrl(elementName) {
        if (!elementName)
            return ""
        return "qrc:/qt/qml/VayloDiary/assets/artwork/" + elementName.charAt(0).toUpperCase() + elementName.slice(1) + ".qml"
    }
}
