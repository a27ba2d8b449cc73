import QtQuick
import VayloDiary

// "Language": the device's, or one of the languages the diary speaks, each named in itself.
// A choice counts at once: every text of the diary changes to it.
Item {
    id: root
    required property SettingsPage controller
    // In the design the choices follow the label on one line (wrapping only when they must).
    readonly property real choicesX: labelWidth.advanceWidth + Theme.gap
    // The narrow layouts put the label above the choices, which wrap across the column.
    readonly property bool narrow: WindowClass.narrow

    width: Theme.designWidth - 2 * Theme.margin
    implicitHeight: narrow ? label.implicitHeight + Theme.space2 + choices.height : Math.max(label.height, choices.height)
    height: implicitHeight

    TextMetrics {
        id: labelWidth
        font.family: Theme.fontFamily
        font.pixelSize: Theme.buttonSize
        font.weight: Font.Bold
        text: label.text
    }

    SymptomText {
        id: label
        objectName: "languageText"
        width: root.narrow ? root.width : root.choicesX - Theme.gap
        height: root.narrow ? implicitHeight : 96
        y: root.narrow ? 0 : Math.max(0, (Math.min(choices.height, 120) - height) / 2)
        text: qsTr("Language")
    }

    Flow {
        id: choices
        objectName: "languageChoices"
        x: root.narrow ? 0 : root.choicesX
        y: root.narrow ? label.implicitHeight + Theme.space2 : 0
        width: root.width - x
        spacing: root.narrow ? Theme.space3 : 20
        Repeater {
            model: root.controller.languageNames
            SmallYellowButton {
                id: choice
                required property int index
                required property string modelData
                objectName: "language" + index
                width: Math.max(implicitWidth, nameWidth.advanceWidth + (root.narrow ? 2 * Theme.space4 : 56))
                height: root.narrow ? implicitHeight : 104
                text: modelData
                state: root.controller.languageIndex === index ? "selected" : "deselected"
                onPressed: root.controller.languagePressed(index)

                TextMetrics {
                    id: nameWidth
                    font.family: Theme.fontFamily
                    font.pixelSize: root.narrow ? Theme.typeLead : Theme.buttonSize
                    font.weight: Font.Bold
                    text: choice.modelData
                }
            }
        }
    }
}
