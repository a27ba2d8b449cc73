import QtQuick
import QtQuick.Layouts
import VayloDiary

// The pinned bar of a narrow day page: the next arrow, at the right.
RowLayout {
    id: bar
    signal pressed
    spacing: Theme.touchGap
    Item { Layout.fillWidth: true }
    ScaledArtwork {
        artworkScale: 0.4
        fillWidth: false
        NextPage {
            objectName: "next_page"
            onPressed: bar.pressed()
        }
    }
}
