pragma Singleton
import QtQuick

// Colours, type and spacing of every screen. Views use these, never literals.
QtObject {
    // A warm off-white page and near-black text (well above 7:1).
    readonly property color background: "#FBF7EF"
    readonly property color letterbox: "#E9E2D4"
    readonly property color surface: "#FFFDF8"
    readonly property color text: "#1F1B16"
    readonly property color mutedText: "#4A443B"
    readonly property color line: "#CFC6B6"
    readonly property color frame: "#8A7F6C"

    // Yellow buttons carry dark text.
    readonly property color yellow: "#F5C84C"
    readonly property color yellowPressed: "#E0B238"
    readonly property color yellowText: "#1F1B16"
    readonly property color selected: "#2F5D50"
    readonly property color selectedText: "#FFFFFF"
    readonly property color deselected: "#EFE8DA"

    // The activity levels, the same on every screen.
    readonly property color sleep: "#0A497B"
    readonly property color rest: "#4EC7E5"
    readonly property color low: "#80C341"
    readonly property color medium: "#F7CC15"
    readonly property color high: "#CE4550"
    readonly property color notSet: "#E5E5E5"

    readonly property color menuBar: "#2B2A28"
    readonly property color menuText: "#FFFFFF"
    readonly property color cover: "#F2FBF7EF"

    readonly property string fontFamily: "Quicksand"
    readonly property int bodySize: 44
    readonly property int smallSize: 40
    readonly property int buttonSize: 48
    readonly property int titleSize: 64
    readonly property int bigNumberSize: 88

    readonly property int touchMin: 88
    readonly property int gap: 32
    readonly property int margin: 96
    readonly property int radius: 24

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

    // The component of an artwork element, by its element name ("errorText01" -> ErrorText01.qml).
    function artworkUrl(elementName) {
        if (!elementName)
            return ""
        return "qrc:/qt/qml/VayloDiary/assets/artwork/" + elementName.charAt(0).toUpperCase() + elementName.slice(1) + ".qml"
    }
}
