import QtQuick
import VayloDiary

// A snap slider of the design drawn across the width of a narrow page: the slider keeps its
// steps, its value and what a screen reader is told, only drawn at the page's scale, its knob
// made large enough to stay a full touch target. The value is shown beside the name instead of
// at the track's end (DayValueText), so that the track has the width and the value its size.
Item {
    id: holder
    default property SnapSliderControl artwork
    // The knob's size on screen, and the room it needs beyond either end of the track.
    readonly property real knob: Theme.touchNarrow + Theme.space1
    readonly property real artworkScale: artwork && artwork.slider ? Math.max(0.01, (width - knob) / artwork.slider.trackLength) : 1

    implicitWidth: Theme.touchNarrow
    implicitHeight: knob

    onArtworkChanged: place()
    Component.onCompleted: place()
    function place() {
        if (!artwork)
            return
        artwork.parent = holder
        artwork.displayGap = 0
        artwork.displayWidth = 0
        artwork.transformOrigin = Item.TopLeft
        artwork.scale = Qt.binding(() => holder.artworkScale)
        artwork.ballSize = Qt.binding(() => Math.ceil(holder.knob / holder.artworkScale))
        artwork.x = Qt.binding(() => holder.knob / 2)
        artwork.y = Qt.binding(() => Math.round((holder.height - artwork.height * holder.artworkScale) / 2))
        for (let i = 0; i < artwork.children.length; ++i) {
            const child = artwork.children[i]
            if (child.objectName === artwork.displayName) {
                child.visible = false
                child.height = 0
            }
        }
    }
}
