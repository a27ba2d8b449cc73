import QtQuick
import QtQuick.Layouts
import VayloDiary

// The one-column page of the narrow layouts (WindowClass.narrow): a column the window's width
// less one margin each side, scrolling up and down, with an optional bar pinned at the bottom for
// the page's primary buttons. The column ends above the bar, the bottom menu and the on-screen
// keyboard, so nothing hides behind them.
Item {
    id: page
    // The column's children, laid out by a ColumnLayout (use Layout.fillWidth for full-width rows).
    default property alias content: column.data
    readonly property alias column: column
    // The column's width, known before the layout has run: rows that share it out use this.
    // A tablet upright reads a column of a comfortable measure, centred, rather than a line
    // across the whole glass.
    readonly property real columnWidth: Math.min(width - 2 * Theme.narrowMargin, Theme.narrowColumnMost)
    readonly property alias flickable: flick
    // Pinned at the bottom, the width of the column; its implicitHeight sets the bar's height.
    property Item bottomBar: null
    // Room left at the top (a title bar of the page's own), and at the very end of the column.
    property real topPadding: Theme.space4
    property real bottomPadding: Theme.space5

    readonly property var inputMethod: Qt.inputMethod
    readonly property real keyboardHeight: inputMethod.visible ? inputMethod.keyboardRectangle.height : 0
    readonly property real barHeight: bottomBar && bottomBar.visible ? bottomBar.implicitHeight + 2 * Theme.space3 : 0
    readonly property real bottomCovered: Math.max(WindowClass.bottomInset, keyboardHeight) + barHeight

    anchors.fill: parent

    // Scrolls so that the item (inside the column) is in view, with a little room around it: a
    // field being typed into stays above the keyboard and the bar.
    function ensureVisible(item) {
        if (!item)
            return
        const box = item.mapToItem(flick.contentItem, 0, 0, item.width, item.height)
        const room = flick.height - Theme.space4
        let y = flick.contentY
        if (box.y + box.height > y + room)
            y = box.y + box.height - room
        if (box.y < y + Theme.space4)
            y = box.y - Theme.space4
        flick.contentY = Math.max(0, Math.min(y, flick.contentHeight - flick.height))
    }

    Flickable {
        id: flick
        objectName: "narrowPageFlickable"
        x: 0
        y: 0
        width: page.width
        height: Math.max(0, page.height - page.bottomCovered)
        contentWidth: width
        contentHeight: column.implicitHeight + page.topPadding + page.bottomPadding
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            x: Math.round((page.width - page.columnWidth) / 2)
            y: page.topPadding
            width: page.columnWidth
            spacing: Theme.space4
        }
    }

    // Shows that there is more below, and where the view is.
    Rectangle {
        visible: flick.contentHeight > flick.height + 1
        x: page.width - width - 2
        y: flick.y + flick.visibleArea.yPosition * flick.height
        width: 4
        height: Math.max(Theme.touchNarrow, flick.visibleArea.heightRatio * flick.height)
        radius: 2
        color: Theme.frame
        opacity: 0.6
        Accessible.ignored: true
    }

    // The pinned bar: the primary buttons, on the page's colour with a line above.
    Rectangle {
        id: bar
        visible: page.barHeight > 0
        x: 0
        y: page.height - Math.max(WindowClass.bottomInset, page.keyboardHeight) - height
        width: page.width
        height: page.barHeight
        color: Theme.background
        Accessible.ignored: true
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.line
        }
        // Taps between the bar's buttons do not reach the page beneath.
        MouseArea { anchors.fill: parent }
    }

    onBottomBarChanged: placeBar()
    Component.onCompleted: placeBar()
    function placeBar() {
        if (!bottomBar)
            return
        bottomBar.parent = bar
        bottomBar.x = Qt.binding(() => Math.round((page.width - page.columnWidth) / 2))
        bottomBar.y = Qt.binding(() => Theme.space3)
        bottomBar.width = Qt.binding(() => page.columnWidth)
        bottomBar.height = Qt.binding(() => bottomBar.implicitHeight)
    }
}
