import QtQuick
import VayloDiary

// Holds a round control of the design (the close control, the arrow on) at a thumb's size in the
// narrow layouts: the control is drawn at its design size, scaled so that its short side is the
// least size of a control, with a little room around it.
Item {
    id: root
    default property alias control: holder.data
    readonly property Item first: holder.children.length > 0 ? holder.children[0] : null
    readonly property real shown: first ? (Theme.touchNarrow + Theme.space1) / Math.min(first.width, first.height) : 1
    implicitWidth: first ? first.width * shown : Theme.touchNarrow
    implicitHeight: first ? first.height * shown : Theme.touchNarrow
    Item {
        id: holder
        anchors.fill: parent
    }
    onFirstChanged: place()
    Component.onCompleted: place()
    function place() {
        if (!first)
            return
        first.transformOrigin = Item.TopLeft
        first.scale = Qt.binding(() => root.shown)
        first.x = 0
        first.y = 0
    }
}
