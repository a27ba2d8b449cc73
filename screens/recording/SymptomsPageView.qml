import QtQuick
import QtQuick.Layouts
import VayloDiary

// The symptoms page: one score slider per symptom, each under its name. On the wide screens they
// stand four to a column; the first two columns fill the screen and the next two come into view
// when the container moves one screen to the left. In a narrow window the same group of eight is
// one scrolling column of full-width sliders, each name wrapped above its own slider.
Item {
    id: root
    required property DayFlowScreen controller
    required property SymptomsPage page
    anchors.fill: parent
    clip: true

    Loader {
        anchors.fill: parent
        sourceComponent: WindowClass.narrow ? narrowLayout : wideLayout
    }

    Component {
        id: wideLayout
        Item {
            ContinueDiaryTitle2 {
                objectName: "continueDiaryTitle2"
                x: Theme.margin
                y: 40
                titleDate: root.controller.titleDate
                introPara: root.page ? root.page.introPara : ""
            }

            Item {
                id: holder
                objectName: "symptomsHolder"
                x: root.page ? root.page.holderX : 0
                y: 360
                width: root.page ? root.page.holderWidth : 0
                height: root.page ? root.page.holderHeight : 0

                Repeater {
                    model: root.page ? root.page.sliders : []
                    Item {
                        id: row
                        required property int index
                        required property SnapSlider modelData
                        readonly property real trackStart: modelData.trackStart
                        objectName: "symptomRow" + index
                        // Only the group in view is there for touch and for screen readers.
                        visible: root.page && Math.floor(index / root.page.perGroup) === root.page.nextPressed
                        x: 0
                        y: root.page.rowOf(index) * root.page.rowPitch
                        width: holder.width
                        height: root.page.rowPitch

                        Text {
                            objectName: "symptomText"
                            x: row.trackStart - 48
                            // Down against its own slider, clear of the row above.
                            y: 18
                            // Ends where the slider's value box ends: a long name is cut short
                            // there (a screen reader reads it whole, as the slider's name).
                            width: slider.width + 48
                            elide: Text.ElideRight
                            // Over its slider, as every name: a name in a right-to-left script would
                            // otherwise stand at the right of this box, past the screen's edge.
                            horizontalAlignment: Text.AlignLeft
                            text: row.modelData.label
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.bodySize
                            font.weight: Font.Bold
                            color: Theme.text
                            Accessible.ignored: true
                        }
                        SnapSliderControl {
                            id: slider
                            objectName: "symptomSlider" + row.index
                            slider: row.modelData
                            x: row.trackStart
                            y: 76
                            barName: "symptomSliderBar"
                            ballName: "symptomSliderBall"
                            displayName: "symptomDisplay"
                            displayGap: 48
                            displayWidth: 160
                        }
                    }
                }
            }

            Text {
                objectName: "moreSymptoms"
                visible: root.page && root.page.moreToCome
                anchors.right: next.left
                anchors.rightMargin: Theme.gap
                anchors.verticalCenter: next.verticalCenter
                text: qsTr("More symptoms on the next page")
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodySize
                color: Theme.mutedText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            NextPage {
                id: next
                objectName: "next_page"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: Theme.margin
                onPressed: root.controller.nextPressed02()
            }
        }
    }

    Component {
        id: narrowLayout
        NarrowPage {
            id: narrowPage
            // The second group starts at the top of the page.
            readonly property int group: root.page ? root.page.nextPressed : 0
            onGroupChanged: flickable.contentY = 0

            ContinueDiaryTitle2 {
                Layout.fillWidth: true
                objectName: "continueDiaryTitle2"
                titleDate: root.controller.titleDate
                introPara: root.page ? root.page.introPara : ""
            }

            Repeater {
                model: root.page ? root.page.sliders : []
                ColumnLayout {
                    id: row
                    required property int index
                    required property SnapSlider modelData
                    objectName: "symptomRow" + index
                    visible: root.page && Math.floor(index / root.page.perGroup) === root.page.nextPressed
                    Layout.fillWidth: true
                    // A name sits against its own slider; the rows stand apart by the column's spacing.
                    spacing: Theme.space1

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.space3
                        Text {
                            objectName: "symptomText"
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            horizontalAlignment: Text.AlignLeft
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
                            objectName: "symptomSlider" + row.index
                            slider: row.modelData
                            barName: "symptomSliderBar"
                            ballName: "symptomSliderBall"
                            displayName: "symptomDisplay"
                        }
                    }
                }
            }

            Text {
                objectName: "moreSymptoms"
                visible: root.page && root.page.moreToCome
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("More symptoms on the next page")
                font.family: Theme.fontFamily
                font.pixelSize: Theme.typeBody
                color: Theme.mutedText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            bottomBar: DayNextBar {
                onPressed: root.controller.nextPressed02()
            }
        }
    }
}
