import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import VayloDiary

// The reports in a narrow window: one scrolling column of the title, a strip of report buttons
// that scrolls sideways, the report on show at the page's width, then the exports. Every element
// keeps its name, text and press action from the wide layout; a chart too wide for the page at
// a readable size scrolls sideways, and the grid keeps its dates in view while it does.
NarrowPage {
    id: page
    required property ReportsScreen controller
    // The view is kept between visits: each visit, with its own controller, starts at the top
    // and at the left of every list and chart, as a view made afresh.
    onControllerChanged: {
        page.flickable.contentY = 0
        strip.contentX = 0
        gridFlick.contentX = 0
        for (const chart of [bars, lines, other])
            chart.contentX = 0
    }
    required property var shownSet
    function shown(name: string): bool { return page.shownSet[name] === true }
    readonly property string report: controller.currentReport
    readonly property real dpr: Screen.devicePixelRatio
    function textureFor(width, height, scale) {
        return Qt.size(Math.max(1, Math.ceil(width * scale * page.dpr)), Math.max(1, Math.ceil(height * scale * page.dpr)))
    }
    // Artwork drawn at the body size of the narrow layouts.
    readonly property real artScale: Theme.typeBody / Theme.bodySize

    NarrowReportTitle {
        Layout.fillWidth: true
        visible: page.shown(page.controller.titleElement)
        mainTitle: page.controller.mainTitle
        explanation: page.controller.reportsAdditional
        titleDate: page.controller.titleDate
        explanationName: page.controller.titleElement === "archiveTitle2" ? "paraText" : "reportsAdditional"
    }

    ScaledArtwork {
        visible: page.shown("noReportsWarning")
        Layout.fillWidth: true
        NoReportsWarning {
            objectName: "noReportsWarning"
        }
    }

    // --- the report buttons: a strip that scrolls sideways, the report on show kept in view
    Flickable {
        id: strip
        objectName: "reportButtonStrip"
        visible: !page.controller.noData
        Layout.fillWidth: true
        implicitHeight: Theme.touchNarrow
        contentWidth: buttons.width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Row {
            id: buttons
            spacing: Theme.touchGap
            Repeater {
                model: page.controller.reportButtons
                ReportStripButton {
                    required property var modelData
                    objectName: modelData.name
                    text: modelData.text
                    visible: page.shown(objectName)
                    selected: page.report === modelData.report
                    onPressed: page.controller.showReport(modelData.report)
                }
            }
        }
    }
    // The report on show stays in view in the strip, once the strip is laid out.
    onReportChanged: stripFollows.restart()
    Connections {
        target: strip
        function onWidthChanged() { stripFollows.restart() }
        function onContentWidthChanged() { stripFollows.restart() }
    }
    Timer {
        id: stripFollows
        interval: 0
        onTriggered: page.keepSelectedInStrip()
    }
    function keepSelectedInStrip() {
        for (let i = 0; i < buttons.children.length; ++i) {
            const b = buttons.children[i]
            if (b.selected === true && b.visible)
                page.bringIntoStrip(b)
        }
    }
    function bringIntoStrip(button) {
        const left = button.x, right = button.x + button.width
        const most = Math.max(0, strip.contentWidth - strip.width)
        if (left < strip.contentX)
            strip.contentX = Math.max(0, left - Theme.touchGap)
        else if (right > strip.contentX + strip.width)
            strip.contentX = Math.min(most, right - strip.width + Theme.touchGap)
    }

    // --- the buttons with which a report chooses among its own views
    Flow {
        visible: page.controller.choiceButtons.length > 0
        Layout.fillWidth: true
        spacing: Theme.touchGap
        Repeater {
            model: page.controller.choiceButtons
            SmallYellowButton {
                required property var modelData
                required property int index
                objectName: modelData.name
                width: Math.max(implicitWidth, modelData.width * 0.4)
                height: implicitHeight
                text: modelData.text
                state: modelData.selected ? "selected" : "deselected"
                onPressed: page.controller.choicePressed(index)
            }
        }
    }

    // --- the activity grid: the hours above it, its dates kept at the left while it scrolls
    Item {
        id: gridBox
        visible: page.shown("activityGridHolder") && page.report === "grid"
        Layout.fillWidth: true
        readonly property real chartScale: Math.max(Theme.typeChart / Theme.smallSize, width / (page.controller.gridWidth + 14))
        readonly property real designHeight: 50 + page.controller.gridHeight
        implicitHeight: designHeight * chartScale + Theme.space3
        readonly property bool chart: true

        Flickable {
            id: gridFlick
            objectName: "activityGridHolder"
            anchors.fill: parent
            contentWidth: (page.controller.gridWidth + 14) * gridBox.chartScale
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentWidth > width + 0.5
            clip: true
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("Activity Grid")
            Accessible.description: page.controller.chartText
            Item {
                scale: gridBox.chartScale
                transformOrigin: Item.TopLeft
                width: page.controller.gridWidth + 14
                height: gridBox.designHeight
                GridHourScale {
                    x: page.controller.gridDateOffset
                }
                ScrollingSurface {
                    y: 50
                    visible: gridBox.visible
                    width: page.controller.gridWidth
                    height: Math.max(1, page.controller.gridHeight)
                    scrollY: 0
                    textureSize: page.textureFor(width, height, gridBox.chartScale)
                    drawing: page.controller.gridDrawing
                }
            }
        }
        // The dates, over the cells that scroll under them.
        Item {
            visible: gridFlick.contentX > 0.5
            width: page.controller.gridDateOffset * gridBox.chartScale
            height: gridBox.designHeight * gridBox.chartScale
            clip: true
            Rectangle {
                anchors.fill: parent
                color: Theme.background
            }
            ScrollingSurface {
                scale: gridBox.chartScale
                transformOrigin: Item.TopLeft
                y: 50 * gridBox.chartScale
                visible: parent.visible
                width: page.controller.gridWidth
                height: Math.max(1, page.controller.gridHeight)
                scrollY: 0
                textureSize: page.textureFor(width, height, gridBox.chartScale)
                drawing: page.controller.gridDrawing
            }
        }
        Rectangle {
            visible: gridFlick.interactive
            x: gridFlick.visibleArea.xPosition * gridBox.width
            y: gridBox.height - height - 2
            width: Math.max(Theme.touchNarrow, gridFlick.visibleArea.widthRatio * gridBox.width)
            height: 4
            radius: 2
            color: Theme.frame
            opacity: 0.6
        }
    }
    // The grid's key and an archived diary's badges, below it.
    Flow {
        visible: gridBox.visible
        Layout.fillWidth: true
        spacing: Theme.space4
        ScaledArtwork {
            artworkScale: 0.4
            fillWidth: false
            LevelKey {
                objectName: "levelKey"
            }
        }
        BaselineDisplayBg {
            width: 150
            titleBelow: true
            discSize: 150
            titleSize: Theme.typeBody
            visible: page.shown("baselineDisplayBg")
            objectName: "baselineDisplayBg"
            title: qsTr("estimated baseline")
            state: page.controller.estimatedBadgeState
            percent: page.controller.estimatedBadgePercent
        }
        ActualBaseline {
            width: 150
            titleBelow: true
            discSize: 150
            titleSize: Theme.typeBody
            visible: page.shown("actualBaseline")
            objectName: "actualBaseline"
            title: qsTr("calculated baseline")
            state: page.controller.calculatedBadgeState
            percent: page.controller.calculatedBadgePercent
            pressable: true
            onPressed: page.controller.calculatedBadgePressed()
        }
    }

    // --- the pies: the pie at the page's width, its names and shares in a list below
    Item {
        id: pieBox
        readonly property bool activity: page.shown("activityPieSurface")
        visible: activity || page.shown("pieSurface")
        Layout.fillWidth: true
        implicitHeight: Math.min(width, 480)
        readonly property real pieScale: implicitHeight / page.controller.pieArea.width
        PaintedSurface {
            objectName: pieBox.activity ? "activityPieSurface" : "pieSurface"
            anchors.horizontalCenter: parent.horizontalCenter
            width: page.controller.pieArea.width
            height: page.controller.pieArea.height
            scale: pieBox.pieScale
            transformOrigin: Item.Top
            textureSize: page.textureFor(width, height, pieBox.pieScale)
            drawing: pieBox.activity ? page.controller.activityPieDrawing : page.controller.pieDrawing
            Accessible.role: Accessible.Graphic
            Accessible.name: page.controller.mainTitle
            Accessible.description: page.controller.chartText
        }
    }
    ColumnLayout {
        objectName: "pieLegend"
        visible: pieBox.visible && page.shown("labelsHolder")
        Layout.fillWidth: true
        spacing: Theme.space2
        Repeater {
            model: pieBox.visible ? page.controller.pieLabels : []
            RowLayout {
                required property var modelData
                required property int index
                Layout.fillWidth: true
                spacing: Theme.space3
                Rectangle {
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: 2
                    width: 18
                    height: 18
                    radius: 3
                    border.color: Theme.frame
                    border.width: 1
                    // Its wedge's colour.
                    color: modelData.colour
                }
                Text {
                    Layout.fillWidth: true
                    text: modelData.text
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.typeBody
                    color: Theme.text
                    Accessible.ignored: true
                }
            }
        }
    }
    NothingToShow {
        Layout.fillWidth: true
        visible: page.shown("nothingToShow")
        objectName: "nothingToShow"
    }

    // --- the bar chart: its background and its surface, sideways for a long diary
    ChartScroller {
        id: bars
        visible: page.shown("acExBarHolder")
        Layout.fillWidth: true
        designWidth: Math.max(1, page.controller.chartWidth)
        designHeight: page.controller.barArea.y + page.controller.barArea.height
        AcExBarBG {
            objectName: "acExBarBG"
            visible: page.shown("acExBarBG")
            width: page.controller.chartWidth
            height: parent.height
            originX: page.controller.chartLeft
            baseLine: page.controller.barBaseLine
            // Its key stands below the chart, at the page's width.
            keyShown: false
        }
        PaintedSurface {
            objectName: "acExBarHolder"
            visible: page.shown("acExBarHolder")
            textureSize: page.textureFor(width, height, parent.scale)
            x: page.controller.barArea.x
            y: page.controller.barArea.y
            width: page.controller.barArea.width
            height: page.controller.barArea.height
            drawing: visible ? page.controller.narrowDrawing : page.controller.barDrawing
            Accessible.role: Accessible.Graphic
            Accessible.name: page.controller.mainTitle
            Accessible.description: page.controller.chartText
        }
    }

    // --- the two line charts: the background and the surface, sideways for a long diary
    ChartScroller {
        id: lines
        visible: page.shown("symptomLineGraphHolder")
        Layout.fillWidth: true
        // The charts' content from its highest point (the top of the scale) to its lowest.
        readonly property rect area: visible ? page.controller.narrowArea : page.controller.lineArea
        readonly property real contentTop: area.y
        designWidth: Math.max(1, page.controller.chartWidth)
        designHeight: area.height
        Item {
            y: -lines.contentTop
            width: page.controller.chartWidth
            height: lines.contentTop + lines.area.height
            SymptomLineGraphBG {
                objectName: "symptomLineGraphBG"
                visible: page.shown("symptomLineGraphBG")
                width: page.controller.chartWidth
                height: parent.height
                originX: page.controller.chartLeft
                baseLine: page.controller.lineBaseLine
            }
            PaintedSurface {
                objectName: "symptomLineGraphHolder"
                textureSize: page.textureFor(width, height, lines.chartScale)
                x: lines.area.x
                y: lines.area.y
                width: lines.area.width
                height: lines.area.height
                drawing: lines.visible ? page.controller.narrowDrawing : page.controller.lineDrawing
                Accessible.role: Accessible.Graphic
                Accessible.name: page.controller.mainTitle
                Accessible.description: page.controller.chartText
            }
        }
    }
    Flow {
        visible: (page.shown("activityLabel") || page.shown("exhaustionLabel")) && page.controller.chartKey.length === 0
        Layout.fillWidth: true
        spacing: Theme.space4
        ScaledArtwork {
            visible: page.shown("activityLabel")
            artworkScale: page.artScale
            fillWidth: false
            ActivityLabel {
                objectName: "activityLabel"
            }
        }
        ScaledArtwork {
            visible: page.shown("exhaustionLabel")
            artworkScale: page.artScale
            fillWidth: false
            ExhaustionLabel {
                objectName: "exhaustionLabel"
            }
        }
    }

    // --- the comments: a dated card per commented day, each opening its comment
    ColumnLayout {
        objectName: "labelsHolder2"
        visible: page.shown("labelsHolder2")
        Layout.fillWidth: true
        spacing: Theme.touchGap
        Repeater {
            model: page.shown("labelsHolder2") ? page.controller.dateButtons : []
            ScaledArtwork {
                required property var modelData
                required property int index
                Layout.fillWidth: true
                artworkScale: 0.4
                MediumYellowButton {
                    objectName: modelData.name
                    height: 130
                    text: modelData.text
                    onPressed: page.controller.dateButtonPressed(index)
                }
            }
        }
    }
    NoCommentsText {
        Layout.fillWidth: true
        visible: page.shown("noCommentsText")
        objectName: "noCommentsText"
    }

    // --- a report without a surface of its own, at the page's width, sideways when its text
    // would be smaller than the chart size there
    ChartScroller {
        id: other
        visible: page.shown("reportSurface")
        Layout.fillWidth: true
        designWidth: Math.max(1, page.controller.reportArea.x + page.controller.reportArea.width)
        designHeight: Math.max(1, page.controller.narrowArea.height)
        PaintedSurface {
            objectName: "reportSurface"
            x: page.controller.reportArea.x
            textureSize: page.textureFor(width, height, other.chartScale)
            width: Math.max(1, page.controller.reportArea.width)
            height: Math.max(1, page.controller.narrowArea.height)
            drawing: visible ? page.controller.narrowDrawing : page.controller.reportDrawing
            Accessible.role: Accessible.Graphic
            Accessible.name: page.controller.mainTitle
            Accessible.description: page.controller.chartText
        }
    }

    // The key and the sentences of the chart on show, at the page's width below it.
    ChartWords {
        Layout.fillWidth: true
        key: page.controller.chartKey
        sentences: page.controller.chartSentences
    }

    // --- the exports: full-width rows, one under another
    Flow {
        visible: page.shown("downloadButton") || page.shown("emailButton") || page.shown("clinicReportButton")
        Layout.fillWidth: true
        Layout.topMargin: Theme.space4
        spacing: Theme.touchGap
        ScaledArtwork {
            visible: page.shown("downloadButton")
            width: parent.width
            artworkScale: 0.5
            DownloadButton {
                objectName: "downloadButton"
                onPressed: page.controller.downloadReportPressed()
            }
        }
        ScaledArtwork {
            visible: page.shown("emailButton")
            width: parent.width
            artworkScale: 0.5
            EmailButton {
                objectName: "emailButton"
                onPressed: page.controller.emailAllPressed()
            }
        }
        ScaledArtwork {
            visible: page.shown("clinicReportButton")
            width: parent.width
            artworkScale: 0.5
            ClinicReportButton {
                objectName: "clinicReportButton"
                onPressed: page.controller.clinicReportPressed()
            }
        }
    }
}
