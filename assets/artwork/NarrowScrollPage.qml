import QtQuick
import VayloDiary

// The scrolling page of the narrow layouts (WindowClass.narrow) around one item, its body: the
// body is the width of the page less one margin each side and scrolls up and down, with an
// optional bar pinned at the bottom for the page's primary buttons. The body ends above the bar,
// the bottom menu and the on-screen keyboard, so nothing hides behind them. NarrowPage is this
// page with a ColumnLayout for its body; a page whose rows are a fixed column (the home screen)
// gives a plain Column and so needs no Qt Quick Layouts at all.
Item {
    id: page
    // What scrolls: placed at the column's place, as wide as the column; its implicitHeight is
    // the height it scrolls through.
    property Item body: null
    // The column's width, known before any layout has run: rows that share it out use this.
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
    // Whether there is a bar is the page's own choice, never read from the bar's visibility: that
    // follows the bar's parents, so a page hidden a moment (under a pop-up) would lose its bar for good.
    readonly property real barHeight: bottomBar ? bottomBar.implicitHeight + 2 * Theme.space3 : 0
    readonly property real bottomCovered: Math.max(WindowClass.bottomInset, keyboardHeight) + barHeight

    anchors.fill: parent

    // Scrolls so that the item (inside the body) is in view, with a little room around it: a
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
        contentHeight: (page.body ? page.body.implicitHeight : 0) + page.topPadding + page.bottomPadding
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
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

    onBodyChanged: placeBody()
    onBottomBarChanged: placeBar()
    Component.onCompleted: {
        placeBody()
        placeBar()
    }
    function placeBody() {
        if (!body)
            return
        body.parent = flick.contentItem
        body.x = Qt.binding(() => Math.round((page.width - page.columnWidth) / 2))
        body.y = Qt.binding(() => page.topPadding)
        body.width = Qt.binding(() => page.columnWidth)
    }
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
