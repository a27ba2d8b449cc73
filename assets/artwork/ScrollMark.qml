import QtQuick
import VayloDiary

// Shows, along the right edge of a scrolling area, that there is more and where the view is.
RoundedBox {
    id: root
    required property Flickable flickable
    readonly property bool more: flickable.contentHeight > flickable.height + 1
    visible: more
    x: flickable.x + flickable.width - width
    y: flickable.y + flickable.visibleArea.yPosition * flickable.height
    width: 14
    height: Math.max(60, flickable.visibleArea.heightRatio * flickable.height)
    radius: 7
    color: Theme.frame
    Accessible.ignored: true
}
