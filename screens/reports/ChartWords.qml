import QtQuick
import QtQuick.Layouts
import VayloDiary

// The words of a chart that scrolls sideways, below it at the page's width: its key, each entry
// after a mark of its colour, then its sentences, every line wrapping within the page. The chart's
// text alternative already holds the sentences and a drawn key; a key that is artwork in the wide
// layout speaks here as there, under its element names.
ColumnLayout {
    id: root
    property var key: []
    property var sentences: []
    visible: key.length > 0 || sentences.length > 0
    spacing: Theme.space3

    Flow {
        objectName: "chartKey"
        visible: root.key.length > 0
        Layout.fillWidth: true
        spacing: Theme.space4
        Repeater {
            model: root.key
            Item {
                id: entry
                required property var modelData
                objectName: modelData.name || ""
                // As wide as its words, never wider than the page: a long name wraps.
                width: Math.min(root.width, mark.width + Theme.space2 + label.implicitWidth)
                height: Math.max(mark.y + mark.height, label.height)
                Accessible.role: Accessible.StaticText
                Accessible.name: label.text
                Accessible.ignored: modelData.spoken !== true
                Rectangle {
                    id: mark
                    y: entry.modelData.line ? 8 : 2
                    width: entry.modelData.line ? 22 : 18
                    height: entry.modelData.line ? 4 : 18
                    radius: entry.modelData.line ? 2 : 3
                    border.color: Theme.frame
                    border.width: entry.modelData.line ? 0 : 1
                    color: entry.modelData.colour
                }
                Text {
                    id: label
                    x: mark.width + Theme.space2
                    width: entry.width - x
                    text: entry.modelData.text
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.typeBody
                    color: Theme.text
                    Accessible.ignored: true
                }
            }
        }
    }
    Repeater {
        model: root.sentences
        Text {
            required property string modelData
            objectName: "chartSentence"
            Layout.fillWidth: true
            text: modelData
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.typeBody
            color: Theme.text
            Accessible.ignored: true
        }
    }
}
