import QtQuick
import QtQuick.Window
import VayloDiary

// The reports: the title block and one report on the left, the report buttons on the right; in a
// narrow window one column (NarrowReportsView).
// Every element is on screen exactly while the controller lists it in shownElements; the
// elements of a report are built the first time it is shown and kept, hidden, after that. The
// view itself is kept between visits: each later visit gives it its own controller.
Item {
    id: root
    required property ReportsScreen controller
    anchors.fill: parent

    // What is on screen, read once per change for all the bindings below.
    readonly property var shownSet: root.controller.shown
    function shown(name: string): bool { return root.shownSet[name] === true }

    // Set once everything else is complete: the report buttons are made last.
    property bool buttonsMade: false
    Component.onCompleted: {
        root.buttonsMade = true
        // Placed at once, as when the buttons were made with the rest, not at the first frame.
        reportButtonsColumn.forceLayout()
    }

    // Where a report below the title block begins, and where the report area ends (the menu bar).
    readonly property real reportTop: (titleBlock.item ? (titleBlock.item as ReportTitleBase).textBottom : 0) + 24 + 32
    readonly property real reportBottom: root.controller.areaBottom
    readonly property real areaWidth: root.controller.areaWidth
    // Window pixels per design unit (the design screen scales to the window): the charts are
    // painted at the resolution they are shown at, not at the design's.
    readonly property real pixelScale: Window.window
        ? Math.min(Window.width / Theme.designWidth, Window.height / Theme.designHeight) * Screen.devicePixelRatio
        : 1
    function textureFor(width, height) {
        return Qt.size(Math.max(1, Math.ceil(width * root.pixelScale)), Math.max(1, Math.ceil(height * root.pixelScale)))
    }

    // The wide layout: the design, scaled to the window. Hidden, and its elements out of reach,
    // while the window is narrow.
    Item {
        id: wide
        anchors.fill: parent
        visible: !WindowClass.narrow
        enabled: visible

        Loader {
            active: root.shown("noReportsWarning")
            x: 320
            y: 480
            sourceComponent: Component {
                NoReportsWarning {
                    objectName: "noReportsWarning"
                }
            }
        }

        // The title block: the reports screen's own, or an archived diary's.
        Loader {
            id: titleBlock
            x: 60
            y: 24
            visible: root.shown(root.controller.titleElement)
            sourceComponent: root.controller.titleElement === "archiveTitle2" ? archiveTitle2 : reportsTitle
        }
        Component {
            id: reportsTitle
            ReportsTitle {
                objectName: "reportsTitle"
                mainTitle: root.controller.mainTitle
                explanation: root.controller.reportsAdditional
                titleDate: root.controller.titleDate
            }
        }
        Component {
            id: archiveTitle2
            ArchiveTitle2 {
                objectName: "archiveTitle2"
                mainTitle: root.controller.mainTitle
                explanation: root.controller.reportsAdditional
                titleDate: root.controller.titleDate
            }
        }

        // --- the activity grid, with the hours above it and its key (and an archived diary's badges) beside it
        Item {
            id: gridArea
            visible: root.shown("activityGridHolder")
            // Nearer the edge than the other reports: the dates' column holds the widest short
            // date of each language, and the key beside the grid its longest name.
            x: 20
            y: root.reportTop
            width: root.areaWidth - x
            height: root.reportBottom - y

            GridHourScale {
                x: root.controller.gridDateOffset
                visible: root.controller.currentReport === "grid"
            }
            Flickable {
                id: gridFlick
                objectName: "activityGridHolder"
                y: 50
                width: root.controller.gridWidth + 14
                height: parent.height - y
                contentWidth: width
                contentHeight: root.controller.gridHeight
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentHeight > height
                clip: true
                // Each visit, with its own controller, starts at the top, as a view made afresh.
                Connections { target: root; function onControllerChanged() { gridFlick.contentY = 0 } }
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTr("Activity Grid")
                Accessible.description: root.controller.chartText

                // The lines on view only: the surface stays with the view and paints the grid moved.
                ScrollingSurface {
                    // Left empty by the other reports: hidden then, so that it is not painted again.
                    visible: root.controller.currentReport === "grid"
                    y: gridFlick.contentY
                    scrollY: gridFlick.contentY
                    width: root.controller.gridWidth
                    height: Math.max(1, Math.min(root.controller.gridHeight, gridFlick.height))
                    textureSize: root.textureFor(width, height)
                    drawing: root.controller.gridDrawing
                }
            }
            ScrollMark {
                flickable: gridFlick
            }

            Column {
                id: badgeColumn
                // Close to the grid, so that the key's longest name ("Not recorded") stays clear
                // of the report buttons.
                x: gridFlick.width + 12
                y: 50
                spacing: 24
                visible: root.controller.currentReport === "grid"
                // Each badge its disc with the figure, its title under it at the body size; the
                // discs give way to a long title block so that the key stays above the menu bar.
                readonly property real titleRoom: (estimatedHolder.item ? (estimatedHolder.item as BadgeBase).titleRoom : 0)
                                                  + (calculatedHolder.item ? (calculatedHolder.item as BadgeBase).titleRoom : 0)
                readonly property int discs: (estimatedHolder.wanted ? 1 : 0) + (calculatedHolder.wanted ? 1 : 0)
                readonly property real discSize: Math.max(root.controller.badgeLeastDiscSize,
                                                          Math.min(root.controller.badgeDiscSize,
                                                                   (gridArea.height - y - levelKey.height - 2 * spacing - titleRoom) / Math.max(1, discs)))
                KeptLoader {
                    id: estimatedHolder
                    wanted: root.shown("baselineDisplayBg")
                    sourceComponent: Component {
                        BaselineDisplayBg {
                            objectName: "baselineDisplayBg"
                            width: root.controller.badgeWidth
                            titleBelow: true
                            discSize: badgeColumn.discSize
                            figureSize: Theme.buttonSize
                            titleSize: Theme.bodySize
                            title: qsTr("estimated baseline")
                            state: root.controller.estimatedBadgeState
                            percent: root.controller.estimatedBadgePercent
                        }
                    }
                }
                KeptLoader {
                    id: calculatedHolder
                    wanted: root.shown("actualBaseline")
                    sourceComponent: Component {
                        ActualBaseline {
                            objectName: "actualBaseline"
                            width: root.controller.badgeWidth
                            titleBelow: true
                            discSize: badgeColumn.discSize
                            figureSize: Theme.buttonSize
                            titleSize: Theme.bodySize
                            title: qsTr("calculated baseline")
                            state: root.controller.calculatedBadgeState
                            percent: root.controller.calculatedBadgePercent
                            pressable: true
                            onPressed: root.controller.calculatedBadgePressed()
                        }
                    }
                }
                LevelKey {
                    id: levelKey
                    objectName: "levelKey"
                }
            }
        }

        // --- the pies: two drawing surfaces, and the labels container over them
        KeptLoader {
            wanted: root.shown("activityPieSurface")
            sourceComponent: Component {
                PaintedSurface {
                    objectName: "activityPieSurface"
                    textureSize: root.textureFor(width, height)
                    x: root.controller.pieArea.x
                    y: root.controller.pieArea.y
                    width: root.controller.pieArea.width
                    height: root.controller.pieArea.height
                    drawing: root.controller.activityPieDrawing
                    Accessible.role: Accessible.Graphic
                    Accessible.name: root.controller.mainTitle
                    Accessible.description: root.controller.chartText
                }
            }
        }
        KeptLoader {
            wanted: root.shown("pieSurface")
            sourceComponent: Component {
                PaintedSurface {
                    objectName: "pieSurface"
                    textureSize: root.textureFor(width, height)
                    x: root.controller.pieArea.x
                    y: root.controller.pieArea.y
                    width: root.controller.pieArea.width
                    height: root.controller.pieArea.height
                    drawing: root.controller.pieDrawing
                    Accessible.role: Accessible.Graphic
                    Accessible.name: root.controller.mainTitle
                    Accessible.description: root.controller.chartText
                }
            }
        }
        Item {
            objectName: "labelsHolder"
            visible: root.shown("labelsHolder")
            width: root.areaWidth
            height: root.reportBottom
            clip: true
            // The list beside the pie; one longer than the area scrolls, the pie staying put.
            Flickable {
                id: pieListFlick
                anchors.fill: parent
                contentWidth: width
                contentHeight: Math.max(height, root.controller.pieListBottom + 16)
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentHeight > height + 0.5
                Connections { target: root; function onControllerChanged() { pieListFlick.contentY = 0 } }
                // Each name of the list beside the pie, after a square of its wedge's colour.
                Repeater {
                    model: root.shown("labelsHolder") ? root.controller.pieLabels : []
                    Rectangle {
                        required property var modelData
                        // In the list beside the pie only; a name on its wedge needs none.
                        visible: modelData.listed === true
                        x: modelData.x - 46
                        y: modelData.y + 9
                        width: 34
                        height: 34
                        radius: 6
                        color: modelData.colour
                        border.color: Theme.frame
                        border.width: 2
                    }
                }
                PieLabels {
                    objectName: "pieLabels"
                    width: parent.width
                    height: pieListFlick.contentHeight
                    labels: root.shown("labelsHolder") ? root.controller.pieLabels : []
                    color: Theme.surface
                    borderColor: Theme.line
                    textColor: Theme.text
                }
            }
            ScrollMark {
                flickable: pieListFlick
            }
            Loader {
                active: root.shown("nothingToShow")
                x: 785 - 450
                y: 700
                sourceComponent: Component {
                    NothingToShow {
                        objectName: "nothingToShow"
                    }
                }
            }
        }

        // --- the bar chart: its background and its container, scrolling sideways when wider than the area
        KeptLoader {
            wanted: root.shown("acExBarHolder")
            sourceComponent: Component {
                Flickable {
                    id: barFlick
                    width: root.areaWidth
                    height: root.reportBottom
                    contentWidth: root.controller.chartWidth
                    contentHeight: height
                    flickableDirection: Flickable.HorizontalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    interactive: contentWidth > width
                    clip: true
                    Connections { target: root; function onControllerChanged() { barFlick.contentX = 0 } }

                    AcExBarBG {
                        objectName: "acExBarBG"
                        visible: root.shown("acExBarBG")
                        width: root.controller.chartWidth
                        height: root.reportBottom
                        originX: root.controller.chartLeft
                        baseLine: root.controller.barBaseLine
                    }
                    PaintedSurface {
                        objectName: "acExBarHolder"
                        textureSize: root.textureFor(width, height)
                        x: root.controller.barArea.x
                        y: root.controller.barArea.y
                        width: root.controller.barArea.width
                        height: root.controller.barArea.height
                        drawing: root.controller.barDrawing
                        Accessible.role: Accessible.Graphic
                        Accessible.name: root.controller.mainTitle
                        Accessible.description: root.controller.chartText
                    }
                }
            }
        }

        // --- the two line charts: the shared background and container, and the activity line's key
        KeptLoader {
            wanted: root.shown("symptomLineGraphHolder")
            y: root.controller.lineContainerTop
            sourceComponent: Component {
                Flickable {
                    id: lineFlick
                    Connections {
                        target: root
                        function onControllerChanged() { lineFlick.contentX = 0; lineFlick.contentY = 0 }
                    }
                    // Sideways for a long diary, down for a legend of many symptoms.
                    width: root.areaWidth
                    height: root.reportBottom - root.controller.lineContainerTop
                    contentWidth: root.controller.chartWidth
                    contentHeight: Math.max(height, root.controller.lineArea.y + root.controller.lineArea.height)
                    flickableDirection: Flickable.AutoFlickDirection
                    boundsBehavior: Flickable.StopAtBounds
                    interactive: contentWidth > width || contentHeight > height
                    clip: true

                    SymptomLineGraphBG {
                        objectName: "symptomLineGraphBG"
                        visible: root.shown("symptomLineGraphBG")
                        width: root.controller.chartWidth
                        height: parent.height
                        originX: root.controller.chartLeft
                        baseLine: root.controller.lineBaseLine
                    }
                    PaintedSurface {
                        objectName: "symptomLineGraphHolder"
                        textureSize: root.textureFor(width, height)
                        x: root.controller.lineArea.x
                        y: root.controller.lineArea.y
                        width: root.controller.lineArea.width
                        height: root.controller.lineArea.height
                        drawing: root.controller.lineDrawing
                        Accessible.role: Accessible.Graphic
                        Accessible.name: root.controller.mainTitle
                        Accessible.description: root.controller.chartText
                    }
                }
            }
        }
        KeptLoader {
            wanted: root.shown("activityLabel") || root.shown("exhaustionLabel")
            x: 58
            y: root.controller.lineContainerTop + root.controller.lineKeyTop
            sourceComponent: Component {
                Row {
                    spacing: 60
                    ActivityLabel {
                        objectName: "activityLabel"
                        visible: root.shown("activityLabel")
                    }
                    ExhaustionLabel {
                        objectName: "exhaustionLabel"
                        visible: root.shown("exhaustionLabel")
                    }
                }
            }
        }

        // --- the comments: a date button per commented day, scrolling when there are more than fit
        KeptLoader {
            wanted: root.shown("labelsHolder2")
            x: 40
            y: root.reportTop
            width: root.areaWidth - x
            height: root.reportBottom - y
            sourceComponent: Component {
                Item {
                    Flickable {
                        id: commentsFlick
                        Connections { target: root; function onControllerChanged() { commentsFlick.contentY = 0 } }
                        objectName: "labelsHolder2"
                        anchors.fill: parent
                        contentWidth: width
                        contentHeight: contentItem.childrenRect.height
                        boundsBehavior: Flickable.StopAtBounds
                        interactive: contentHeight > height
                        clip: true
                        Repeater {
                            model: root.controller.dateButtons
                            MediumYellowButton {
                                required property var modelData
                                required property int index
                                objectName: modelData.name
                                x: modelData.x
                                y: modelData.y
                                text: modelData.text
                                onPressed: root.controller.dateButtonPressed(index)
                            }
                        }
                    }
                    ScrollMark {
                        flickable: commentsFlick
                    }
                    NoCommentsText {
                        objectName: "noCommentsText"
                        visible: root.shown("noCommentsText")
                    }
                }
            }
        }

        // --- a report without a surface of its own
        KeptLoader {
            wanted: root.shown("reportSurface")
            sourceComponent: Component {
                PaintedSurface {
                    objectName: "reportSurface"
                    textureSize: root.textureFor(width, height)
                    x: root.controller.reportArea.x
                    y: root.controller.reportArea.y
                    width: Math.max(1, root.controller.reportArea.width)
                    height: Math.max(1, root.controller.reportArea.height)
                    drawing: root.controller.reportDrawing
                    Accessible.role: Accessible.Graphic
                    Accessible.name: root.controller.mainTitle
                    Accessible.description: root.controller.chartText
                }
            }
        }

        // --- the buttons with which a report chooses among its own views
        Repeater {
            model: root.controller.choiceButtons
            SmallYellowButton {
                required property var modelData
                required property int index
                objectName: modelData.name
                x: modelData.x
                y: modelData.y
                width: modelData.width
                height: modelData.height
                text: modelData.text
                state: modelData.selected ? "selected" : "deselected"
                onPressed: root.controller.choicePressed(index)
            }
        }

        // --- the report buttons, one for each report the diary offers, and the three exports, below
        // the title block's date; sized so that a ninth report still clears the menu bar
        Column {
            id: reportButtonsColumn
            x: 1580
            y: 150
            // Apart by more than a hairline at every window size; each button holds its label's
            // two lines with room around them, and the exports stand a gap further down.
            spacing: 9

            Repeater {
                model: root.buttonsMade ? root.controller.reportButtons : []
                ReportButtonBase {
                    required property var modelData
                    objectName: modelData.name
                    text: modelData.text
                    height: 96
                    textSize: 32
                    visible: root.shown(objectName)
                    selected: root.controller.currentReport === modelData.report
                    onPressed: root.controller.showReport(modelData.report)
                }
            }
            Item {
                width: 1
                height: 0
            }
            DownloadButton {
                objectName: "downloadButton"
                height: 88
                visible: root.shown(objectName)
                onPressed: root.controller.downloadReportPressed()
            }
            EmailButton {
                objectName: "emailButton"
                height: 88
                visible: root.shown(objectName)
                onPressed: root.controller.emailAllPressed()
            }
            ClinicReportButton {
                objectName: "clinicReportButton"
                height: 88
                visible: root.shown(objectName)
                onPressed: root.controller.clinicReportPressed()
            }
        }
    }

    // The narrow layout: one scrolling column at the window's width.
    Loader {
        anchors.fill: parent
        active: WindowClass.narrow
        sourceComponent: Component {
            NarrowReportsView {
                controller: root.controller
                shownSet: root.shownSet
            }
        }
    }
}
