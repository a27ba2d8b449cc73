import QtQuick
import VayloDiary

// One artwork element of the design, drawn at a scale of its own in a narrow layout: the element
// keeps its objectName, texts, accessible name and press action, and the holder takes the size it
// is drawn at, for a layout to place. With fillWidth the element is as wide as the holder.
Item {
    id: holder
    // Logical pixels per design unit: Theme.typeBody / Theme.bodySize draws body text at 16 px.
    property real artworkScale: Theme.typeBody / Theme.bodySize
    property bool fillWidth: true
    default property Item artwork

    implicitWidth: artwork ? artwork.width * artworkScale : 0
    implicitHeight: artwork ? artwork.height * artworkScale : 0

    onArtworkChanged: place()
    Component.onCompleted: place()
    function place() {
        if (!artwork)
            return
        artwork.parent = holder
        artwork.x = 0
        artwork.y = 0
        artwork.transformOrigin = Item.TopLeft
        artwork.scale = Qt.binding(() => holder.artworkScale)
        if (holder.fillWidth)
            artwork.width = Qt.binding(() => holder.width / holder.artworkScale)
    }
}
