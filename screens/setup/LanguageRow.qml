import QtQuick
import VayloDiary

// "Language": the device's, or one of the languages the diary speaks, each named in itself.
// A choice counts at once: every text of the diary changes to it.
Item {
    id: root
    required property SettingsPage controller
    // Where the choices begin, and how far they may reach.
    property real choicesX: 585

    implicitHeight: Math.max(label.height, choices.height)
    implicitWidth: Theme.designWidth - 2 * Theme.margin

    SymptomText {
        id: label
        objectName: "languageText"
        width: root.choicesX - Theme.gap
        anchors.verticalCenter: choices.height > height ? undefined : choices.verticalCenter
        text: qsTr("Language")
    }

    Flow {
        id: choices
        objectName: "languageChoices"
        x: root.choicesX
        width: root.width - root.choicesX
        spacing: 24
        Repeater {
            model: root.controller.languageNames
            SmallYellowButton {
                id: choice
                required property int index
                required property string modelData
                objectName: "language" + index
                width: Math.max(150, nameWidth.advanceWidth + 72)
                height: 104
                text: modelData
                state: root.controller.languageIndex === index ? "selected" : "deselected"
                onPressed: root.controller.languagePressed(index)

                TextMetrics {
                    id: nameWidth
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.buttonSize
                    font.weight: Font.Bold
                    text: choice.modelData
                }
            }
        }
    }
}
