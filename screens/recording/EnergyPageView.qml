import QtQuick
import QtQuick.Layouts
import VayloDiary

// The energy domains page: four percentage sliders, cognitive at the top, that share 100. In a
// narrow window they are one column of full-width sliders, each name above its own.
Item {
    id: root
    required property DayFlowScreen controller
    required property EnergyPage page
    anchors.fill: parent

    readonly property var prefixes: ["cog", "phys", "emo", "soc"]

    Loader {
        anchors.fill: parent
        sourceComponent: WindowClass.narrow ? narrowLayout : wideLayout
    }

    Component {
        id: wideLayout
        Item {
            ContinueDiaryEnergyDomains {
                objectName: "continueDiaryEnergyDomains"
                x: Theme.margin
                y: 40
                titleDate: root.controller.titleDate
            }

            Repeater {
                model: root.page ? root.page.sliders : []
                Item {
                    id: row
                    required property int index
                    required property SnapSlider modelData
                    objectName: root.prefixes[index] + "Row"
                    x: 0
                    y: 330 + index * 200
                    width: parent.width
                    height: 200

                    Text {
                        objectName: "symptomText"
                        x: row.modelData.trackStart - 48
                        y: 0
                        text: row.modelData.label
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodySize
                        font.weight: Font.Bold
                        color: Theme.text
                        Accessible.ignored: true
                    }
                    SnapSliderControl {
                        objectName: root.prefixes[row.index] + "Slider"
                        slider: row.modelData
                        x: row.modelData.trackStart
                        y: 70
                    }
                }
            }

            NextPage {
                objectName: "next_page"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: Theme.margin
                onPressed: root.controller.nextPressedEnergy()
            }
        }
    }

    Component {
        id: narrowLayout
        NarrowPage {
            ContinueDiaryEnergyDomains {
                Layout.fillWidth: true
                objectName: "continueDiaryEnergyDomains"
                titleDate: root.controller.titleDate
            }

            Repeater {
                model: root.page ? root.page.sliders : []
                ColumnLayout {
                    id: row
                    required property int index
                    required property SnapSlider modelData
                    objectName: root.prefixes[index] + "Row"
                    Layout.fillWidth: true
                    spacing: Theme.space1

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.space3
                        Text {
                            objectName: "symptomText"
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            text: row.modelData.label
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.typeBody
                            font.weight: Font.Bold
                            color: Theme.text
                            Accessible.ignored: true
                        }
                        DayValueText {
                            Layout.alignment: Qt.AlignTop
                            text: row.modelData.text
                        }
                    }
                    DaySliderHolder {
                        Layout.fillWidth: true
                        SnapSliderControl {
                            objectName: root.prefixes[row.index] + "Slider"
                            slider: row.modelData
                        }
                    }
                }
            }

            bottomBar: DayNextBar {
                onPressed: root.controller.nextPressedEnergy()
            }
        }
    }
}
