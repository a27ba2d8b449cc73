import QtQuick
import VayloDiary

// The reports: the title block and one report on the left, the report buttons on the right.
// Every element is on screen exactly while the controller lists it in shownElements; the
// elements of a report are built while it is shown.
Item {
    id: root
    required property ReportsScreen controller
    anchors.fill: parent

    function shown(name) { return root.controller.shownElements.indexOf(name) >= 0 }

    // Where a report below the title block begins, and where the report area ends (the menu bar).
    readonly property real reportTop: (root.controller.titleElement === "archiveTitle2" ? archiveTitle2 : reportsTitle).textBottom + 24 + 32
    readonly property real reportBottom: Theme.designHeight - 150
    readonly property real areaWidth: 1550

    NoReportsWarning {
        objectName: "noReportsWarning"
        visible: root.shown("noReportsWarning")
        x: 320
        y: 480
    }

    ReportsTitle {
        id: reportsTitle
        objectName: "reportsTitle"
        visible: root.shown("reportsTitle")
        x: 60
        y: 24
        mainTitle: root.controller.mainTitle
        explanation: root.controller.reportsAdditional
        titleDate: root.controller.titleDate
    }
    ArchiveTitle2 {
        id: archiveTitle2
        objectName: "archiveTitle2"
        visible: root.shown("archiveTitle2")
        x: 60
        y: 24
        mainTitle: root.controller.mainTitle
        explanation: root.controller.reportsAdditional
        titleDate: root.controller.titleDate
    }

    // --- the activity grid, with the hours above it and its key (and an archived diary's badges) beside it
    Item {
        id: gridArea
        visible: root.shown("activityGridHolder")
        x: 40
        y: root.reportTop
        width: root.areaWidth - x
        height: root.reportBottom - y

        GridHourScale {
            x: 90
            visible: root.controller.currentReport === "grid"
        }
        Flickable {
            id: gridFlick
            y: 50
            width: 1160
            height: parent.height - y
            contentWidth: width
            contentHeight: root.controller.gridHeight
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height
            clip: true

            PaintedSurface {
                objectName: "activityGridHolder"
                width: 1146
                height: Math.max(1, root.controller.gridHeight)
                drawing: root.controller.gridDrawing
                Accessible.role: Accessible.Graphic
                Accessible.name: "Activity Grid"
                Accessible.description: root.controller.chartText
            }
        }
        ScrollMark {
            flickable: gridFlick
        }

        Column {
            x: 1200
            y: 50
            spacing: 24
            visible: root.controller.currentReport === "grid"
            Item {
                width: 420 * root.controller.badgeScale
                height: width
                visible: root.shown("baselineDisplayBg")
                BaselineDisplayBg {
                    objectName: "baselineDisplayBg"
                    scale: root.controller.badgeScale
                    transformOrigin: Item.TopLeft
                    title: "estimated baseline"
                    state: root.controller.estimatedBadgeState
                    percent: root.controller.estimatedBadgePercent
                }
            }
            Item {
                width: 420 * root.controller.badgeScale
                height: width
                visible: root.shown("actualBaseline")
                ActualBaseline {
                    objectName: "actualBaseline"
                    scale: root.controller.badgeScale
                    transformOrigin: Item.TopLeft
                    title: "calculated baseline"
                    state: root.controller.calculatedBadgeState
                    percent: root.controller.calculatedBadgePercent
                }
            }
            LevelKey {
                objectName: "levelKey"
            }
        }
    }

    // --- the pies: two drawing surfaces, and the labels container over them
    Loader {
        active: root.shown("activityPieSurface")
        sourceComponent: Component {
            PaintedSurface {
                objectName: "activityPieSurface"
                width: root.areaWidth
                height: root.reportBottom
                drawing: root.controller.activityPieDrawing
                Accessible.role: Accessible.Graphic
                Accessible.name: root.controller.mainTitle
                Accessible.description: root.controller.chartText
            }
        }
    }
    Loader {
        active: root.shown("pieSurface")
        sourceComponent: Component {
            PaintedSurface {
                objectName: "pieSurface"
                width: root.areaWidth
                height: root.reportBottom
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
        Repeater {
            model: root.shown("labelsHolder") ? root.controller.pieLabels : []
            PieLabel {
                required property var modelData
                x: modelData.x
                y: modelData.y
                text: modelData.text
            }
        }
        NothingToShow {
            objectName: "nothingToShow"
            visible: root.shown("nothingToShow")
            x: 785 - width / 2
            y: 700
        }
    }

    // --- the bar chart: its background and its container, scrolling sideways when wider than the area
    Loader {
        active: root.shown("acExBarHolder")
        sourceComponent: Component {
            Flickable {
                width: root.areaWidth
                height: root.reportBottom
                contentWidth: root.controller.chartWidth
                contentHeight: height
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentWidth > width
                clip: true

                AcExBarBG {
                    objectName: "acExBarBG"
                    visible: root.shown("acExBarBG")
                    width: root.controller.chartWidth
                    height: root.reportBottom
                    originX: root.controller.chartLeft
                    baseLine: root.controller.barBaseLine
                    dayLabels: root.controller.axisLabels
                }
                PaintedSurface {
                    objectName: "acExBarHolder"
                    width: root.controller.chartWidth
                    height: root.reportBottom
                    drawing: root.controller.barDrawing
                    Accessible.role: Accessible.Graphic
                    Accessible.name: root.controller.mainTitle
                    Accessible.description: root.controller.chartText
                }
            }
        }
    }

    // --- the two line charts: the shared background and container, and the activity line's key
    Loader {
        active: root.shown("symptomLineGraphHolder")
        y: root.controller.lineContainerTop
        sourceComponent: Component {
            Flickable {
                width: root.areaWidth
                height: root.reportBottom - root.controller.lineContainerTop
                contentWidth: root.controller.chartWidth
                contentHeight: height
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentWidth > width
                clip: true

                SymptomLineGraphBG {
                    objectName: "symptomLineGraphBG"
                    visible: root.shown("symptomLineGraphBG")
                    width: root.controller.chartWidth
                    height: parent.height
                    originX: root.controller.chartLeft
                    baseLine: root.controller.lineBaseLine
                    dayLabels: root.controller.axisLabels
                }
                PaintedSurface {
                    objectName: "symptomLineGraphHolder"
                    width: root.controller.chartWidth
                    height: parent.height
                    drawing: root.controller.lineDrawing
                    Accessible.role: Accessible.Graphic
                    Accessible.name: root.controller.mainTitle
                    Accessible.description: root.controller.chartText
                }
            }
        }
    }
    Row {
        x: 58
        y: root.controller.lineContainerTop + 1245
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

    // --- the comments: a date button per commented day, scrolling when there are more than fit
    Loader {
        active: root.shown("labelsHolder2")
        x: 40
        y: root.reportTop
        width: root.areaWidth - x
        height: root.reportBottom - y
        sourceComponent: Component {
            Item {
                Flickable {
                    id: commentsFlick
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

    // --- the report buttons and the two exports
    Column {
        x: 1580
        y: 150
        spacing: 16

        ActivityGridButton {
            objectName: "activityGridButton"
            visible: root.shown(objectName)
            state: root.controller.currentReport === "grid" ? "selected" : "deselected"
            onPressed: root.controller.initGrid()
        }
        ActivityPieChartButton {
            objectName: "activityPieChartButton"
            visible: root.shown(objectName)
            state: root.controller.currentReport === "activityPie" ? "selected" : "deselected"
            onPressed: root.controller.activityPieChartButtonPressed()
        }
        SymptomPieChartButton {
            objectName: "symptomPieChartButton"
            visible: root.shown(objectName)
            state: root.controller.currentReport === "symptomPie" ? "selected" : "deselected"
            onPressed: root.controller.symptomPieChartButtonPressed()
        }
        EnergyPieButton {
            objectName: "energyPieButton"
            visible: root.shown(objectName)
            state: root.controller.currentReport === "energyPie" ? "selected" : "deselected"
            onPressed: root.controller.energyPieChartButtonPressed()
        }
        ActivityExhaustionBarChartButton {
            objectName: "activityExhaustionBarChartButton"
            visible: root.shown(objectName)
            state: root.controller.currentReport === "activityBar" ? "selected" : "deselected"
            onPressed: root.controller.activityBarChartButtonPressed()
        }
        ActivityLineChartButton {
            objectName: "activityLineChartButton"
            visible: root.shown(objectName)
            state: root.controller.currentReport === "activityLine" ? "selected" : "deselected"
            onPressed: root.controller.activityLineChartButtonPressed()
        }
        SymptomLineChartButton {
            objectName: "symptomLineChartButton"
            visible: root.shown(objectName)
            state: root.controller.currentReport === "symptomLine" ? "selected" : "deselected"
            onPressed: root.controller.symptomLineChartButtonPressed()
        }
        CommentsButton {
            objectName: "commentsButton"
            visible: root.shown(objectName)
            state: root.controller.currentReport === "comments" ? "selected" : "deselected"
            onPressed: root.controller.commentsPressed()
        }
        Item {
            width: 1
            height: 8
        }
        DownloadButton {
            objectName: "downloadButton"
            visible: root.shown(objectName)
            onPressed: root.controller.downloadReportPressed()
        }
        EmailButton {
            objectName: "emailButton"
            visible: root.shown(objectName)
            onPressed: root.controller.emailAllPressed()
        }
    }
}
