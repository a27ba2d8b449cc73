import QtQuick
import VayloDiary

// A chart of the design (in design units) at the width of a narrow page: drawn at `chartScale`,
// never so small that its text is under the chart size, and scrolling sideways when it is wider
// than the page then. The view's text inside counts as chart text.
Flickable {
    id: root
    property real designWidth: 1
    property real designHeight: 1
    // At least the scale that sets the chart's small type (40 units) at 12 px.
    readonly property real leastScale: Theme.typeChart / Theme.smallSize
    readonly property real chartScale: Math.max(leastScale, width / designWidth)
    readonly property bool chart: true
    default property alias content: inner.data

    implicitHeight: designHeight * chartScale + (interactive ? Theme.space3 : 0)
    contentWidth: designWidth * chartScale
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentWidth > width + 0.5
    clip: true

    Item {
        id: inner
        width: root.designWidth
        height: root.designHeight
        scale: root.chartScale
        transformOrigin: Item.TopLeft
    }

    // Where the view is along the chart, when it scrolls.
    Rectangle {
        visible: root.interactive
        parent: root
        x: root.visibleArea.xPosition * root.width
        y: root.height - height - 2
        width: Math.max(Theme.touchNarrow, root.visibleArea.widthRatio * root.width)
        height: 4
        radius: 2
        color: Theme.frame
        opacity: 0.6
    }
}
