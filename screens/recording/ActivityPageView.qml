import QtQuick
import QtQuick.Layouts
import VayloDiary

// The activity page: the day's 48 half-hours as circles, the five level buttons, "Same as" and
// the next arrow. On the wide screens the circles stand in two blocks of twelve hours; in a narrow
// window they are reflowed into blocks that fit its width (four blocks of six hours on a phone
// upright), the buttons pinned in a bar at the bottom. A press that moves across the circles
// paints each one it passes; which circle lies under a point is the page's business, not the
// view's. The levels live in the page, so a window turned keeps every circle as painted.
Item {
    id: root
    required property DayFlowScreen controller
    required property ActivityPage page
    anchors.fill: parent

    readonly property bool narrow: WindowClass.narrow

    Loader {
        anchors.fill: parent
        sourceComponent: root.narrow ? narrowLayout : wideLayout
    }

    Component {
        id: wideLayout
        Item {
            id: wide
            // The design's arrangement of the circles.
            Binding {
                target: root.page
                property: "narrowWidth"
                value: 0
                when: root.page !== null
                restoreMode: Binding.RestoreNone
            }
            ContinueDiaryTitle {
                objectName: "continueDiaryTitle"
                x: Theme.margin
                y: 40
                titleDate: root.controller.titleDate
            }

            ActivityHoursAM {
                objectName: "activityHoursAM"
                y: root.page ? root.page.blockTops[0] - root.page.circleDiameter / 2 - height - 8 : 0
                firstColumnX: root.page ? root.page.firstColumnX : 0
                columnPitch: root.page ? root.page.columnPitch : 150
            }
            ActivityHoursPM {
                objectName: "activityHoursPM"
                y: root.page ? root.page.blockTops[1] - root.page.circleDiameter / 2 - height - 8 : 0
                firstColumnX: root.page ? root.page.firstColumnX : 0
                columnPitch: root.page ? root.page.columnPitch : 150
            }

            Repeater {
                model: root.page ? 48 : 0
                ActivityCircle {
                    required property int index
                    readonly property point centre: root.page.circleCentres[index]
                    objectName: "activityCircle" + index
                    width: root.page.circleDiameter
                    x: centre.x - width / 2
                    y: centre.y - height / 2
                    state: root.page.circleStates[index]
                    accessibleName: root.page.circleNames[index]
                    onPressed: root.page.circlePressed(index)
                }
            }

            // The bottom edge of the afternoon block's lower circles.
            readonly property real circlesBottom: root.page ? root.page.circlesBottom : 0

            // Takes presses over both blocks and hands their design points to the page.
            MouseArea {
                id: strokes
                objectName: "activityStrokes"
                x: 0
                y: root.page ? root.page.blockTops[0] - root.page.circleDiameter / 2 - 20 : 0
                width: parent.width
                height: wide.circlesBottom + 20 - y
                preventStealing: true
                Accessible.ignored: true
                onPressed: (mouse) => root.page.strokeStarted(mouse.x + x, mouse.y + y)
                onPositionChanged: (mouse) => root.page.strokeMoved(mouse.x + x, mouse.y + y)
                onReleased: root.page.strokeEnded()
                onCanceled: root.page.strokeEnded()
            }

            Row {
                id: levels
                anchors.horizontalCenter: parent.horizontalCenter
                y: wide.circlesBottom + 90
                spacing: 40
                ActivityButtonSleep {
                    objectName: "activityButtonSleep"
                    inUse: root.page && root.page.activeButton === "sleep"
                    onPressed: root.page.levelPressed("sleep")
                }
                ActivityButtonRest {
                    objectName: "activityButtonRest"
                    inUse: root.page && root.page.activeButton === "rest"
                    onPressed: root.page.levelPressed("rest")
                }
                ActivityButtonLow {
                    objectName: "activityButtonLow"
                    inUse: root.page && root.page.activeButton === "low"
                    onPressed: root.page.levelPressed("low")
                }
                ActivityButtonMedium {
                    objectName: "activityButtonMedium"
                    inUse: root.page && root.page.activeButton === "medium"
                    onPressed: root.page.levelPressed("medium")
                }
                ActivityButtonHigh {
                    objectName: "activityButtonHigh"
                    inUse: root.page && root.page.activeButton === "high"
                    onPressed: root.page.levelPressed("high")
                }
            }

            // Copies the latest earlier recorded day; any circle can still be changed before the arrow.
            MediumYellowButton {
                objectName: "sameAsButton"
                visible: root.page && root.page.sameAsText !== ""
                x: Theme.margin
                anchors.verticalCenter: nextPage.verticalCenter
                width: 760
                height: 110
                text: root.page ? root.page.sameAsText : ""
                onPressed: root.page.sameAsPressed()
            }

            NextPage {
                id: nextPage
                objectName: "next_page"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: Theme.margin
                onPressed: root.controller.nextPressed01()
            }
        }
    }

    Component {
        id: narrowLayout
        NarrowPage {
            id: narrowPage

            // The circles' arrangement follows the page's column, and what the page shows of it
            // below the title: a tall page gets larger circles.
            Binding {
                target: root.page
                property: "narrowWidth"
                value: narrowPage.columnWidth
                when: root.page !== null
                restoreMode: Binding.RestoreNone
            }
            Binding {
                target: root.page
                property: "narrowHeight"
                value: Math.max(0, narrowPage.flickable.height - narrowPage.topPadding - narrowPage.bottomPadding
                                   - titleHolder.height - narrowPage.column.spacing)
                when: root.page !== null
                restoreMode: Binding.RestoreNone
            }

            ContinueDiaryTitle {
                Layout.fillWidth: true
                id: titleHolder
                objectName: "continueDiaryTitle"
                titleDate: root.controller.titleDate
            }

            // "Same as" at the head of the page when the bar is one short row.
            ScaledArtwork {
                visible: root.page && root.page.sameAsText !== "" && !bar.sameAsHere
                Layout.fillWidth: true
                artworkScale: 0.4
                MediumYellowButton {
                    objectName: "sameAsButton"
                    height: 120
                    text: root.page ? root.page.sameAsText : ""
                    onPressed: root.page.sameAsPressed()
                }
            }

            // The blocks of hours, each under its band of hour labels, and the strokes over them.
            Item {
                id: circles
                Layout.fillWidth: true
                implicitHeight: root.page ? root.page.circlesBottom : 0

                Repeater {
                    model: root.page ? root.page.blocks : 0
                    Item {
                        id: band
                        required property int index
                        readonly property int firstHour: index * root.page.hoursPerBlock
                        objectName: "activityHours" + index
                        y: root.page.blockTops[index] - root.page.circleDiameter / 2 - height
                        width: circles.width
                        height: 24
                        Accessible.ignored: true
                        Repeater {
                            model: root.page.hoursPerBlock
                            Text {
                                required property int index
                                x: root.page.firstColumnX + index * root.page.columnPitch - width / 2
                                width: root.page.columnPitch
                                horizontalAlignment: Text.AlignHCenter
                                text: (band.firstHour + index) + ":00"
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.typeSecondary
                                font.weight: Font.Bold
                                color: Theme.mutedText
                            }
                        }
                    }
                }

                Repeater {
                    model: root.page ? 48 : 0
                    ActivityCircle {
                        required property int index
                        readonly property point centre: root.page.circleCentres[index]
                        objectName: "activityCircle" + index
                        width: root.page.circleDiameter
                        border.width: 1
                        x: centre.x - width / 2
                        y: centre.y - height / 2
                        state: root.page.circleStates[index]
                        accessibleName: root.page.circleNames[index]
                        onPressed: root.page.circlePressed(index)
                    }
                }

                // Takes presses over the blocks and hands their points to the page. A stroke
                // started on the circles never scrolls the page; the title and the hour bands do.
                MouseArea {
                    objectName: "activityStrokes"
                    anchors.fill: parent
                    preventStealing: true
                    Accessible.ignored: true
                    onPressed: (mouse) => root.page.strokeStarted(mouse.x, mouse.y)
                    onPositionChanged: (mouse) => root.page.strokeMoved(mouse.x, mouse.y)
                    onReleased: root.page.strokeEnded()
                    onCanceled: root.page.strokeEnded()
                }
            }

            bottomBar: GridLayout {
                id: bar
                // One row when the window is short or wide enough, else the levels above the
                // "Same as" and the arrow.
                readonly property bool oneRow: WindowClass.shortHeight || width >= 5 * 72 + 4 * 8 + 220 + 64 + 2 * 8
                // "Same as" stays in the bar while its label has room there; else it heads the page.
                readonly property bool sameAsHere: !oneRow || width - (5 * 72 + 4 * 8) - 3 * Theme.touchGap - 64 >= 230
                columns: oneRow ? 7 : 1
                rowSpacing: Theme.touchGap
                columnSpacing: Theme.touchGap

                RowLayout {
                    id: levels
                    Layout.fillWidth: !bar.oneRow
                    Layout.columnSpan: bar.oneRow ? 5 : 1
                    spacing: Theme.touchGap
                    // Whole pixels, so that the gaps drawn are the gaps told.
                    readonly property int buttonWidth: bar.oneRow ? 72 : Math.floor((bar.width - 4 * spacing) / 5)
                    DayLevelButton {
                        Layout.preferredWidth: levels.buttonWidth
                        objectName: "activityButtonSleep"
                        label: qsTr("Sleep")
                        levelColor: Theme.sleep
                        inUse: root.page && root.page.activeButton === "sleep"
                        onPressed: root.page.levelPressed("sleep")
                    }
                    DayLevelButton {
                        Layout.preferredWidth: levels.buttonWidth
                        objectName: "activityButtonRest"
                        label: qsTr("Rest")
                        levelColor: Theme.rest
                        inUse: root.page && root.page.activeButton === "rest"
                        onPressed: root.page.levelPressed("rest")
                    }
                    DayLevelButton {
                        Layout.preferredWidth: levels.buttonWidth
                        objectName: "activityButtonLow"
                        label: qsTr("Low")
                        levelColor: Theme.low
                        inUse: root.page && root.page.activeButton === "low"
                        onPressed: root.page.levelPressed("low")
                    }
                    DayLevelButton {
                        Layout.preferredWidth: levels.buttonWidth
                        objectName: "activityButtonMedium"
                        label: qsTr("Medium")
                        levelColor: Theme.medium
                        inUse: root.page && root.page.activeButton === "medium"
                        onPressed: root.page.levelPressed("medium")
                    }
                    DayLevelButton {
                        Layout.preferredWidth: levels.buttonWidth
                        objectName: "activityButtonHigh"
                        label: qsTr("High")
                        levelColor: Theme.high
                        inUse: root.page && root.page.activeButton === "high"
                        onPressed: root.page.levelPressed("high")
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.touchGap
                    // Copies the latest earlier recorded day; any circle can still be changed.
                    ScaledArtwork {
                        visible: root.page && root.page.sameAsText !== "" && bar.sameAsHere
                        Layout.fillWidth: true
                        artworkScale: 0.4
                        MediumYellowButton {
                            objectName: "sameAsButton"
                            height: 120
                            text: root.page ? root.page.sameAsText : ""
                            onPressed: root.page.sameAsPressed()
                        }
                    }
                    Item {
                        visible: !root.page || root.page.sameAsText === "" || !bar.sameAsHere
                        Layout.fillWidth: true
                    }
                    ScaledArtwork {
                        artworkScale: 0.4
                        fillWidth: false
                        NextPage {
                            objectName: "next_page"
                            onPressed: root.controller.nextPressed01()
                        }
                    }
                }
            }
        }
    }
}
