import QtQuick
import VayloDiary

// The symptoms page: one score slider per symptom, four to a column. The first two columns fill
// the screen; the next two come into view when the container moves one screen to the left.
Item {
    id: root
    required property DayFlowScreen controller
    required property SymptomsPage page
    anchors.fill: parent
    clip: true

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
                    y: 0
                    width: 900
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
                    objectName: "symptomSlider" + row.index
                    slider: row.modelData
                    x: row.trackStart
                    y: 70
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
        text: "More symptoms on the next page"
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
