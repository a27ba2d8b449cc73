import QtQuick
import QtQuick.Layouts
import VayloDiary

// A row of a narrow page: a round icon (drawn at the design's size, shown at a control's least
// size) and the full-width button it stands for. The icon is left out of the accessibility tree,
// as beside the design's buttons.
RowLayout {
    id: root
    property Item icon: null
    property string iconName
    Layout.fillWidth: true
    spacing: Theme.space3
    // The button beside the icon takes the rest of the row, however wide its text would be.
    Layout.minimumWidth: 0

    Item {
        id: holder
        Layout.preferredWidth: Theme.touchNarrow
        Layout.preferredHeight: Theme.touchNarrow
        Layout.alignment: Qt.AlignVCenter
    }

    onIconChanged: place()
    Component.onCompleted: place()
    function place() {
        if (!icon)
            return
        icon.parent = holder
        icon.objectName = iconName
        icon.transformOrigin = Item.TopLeft
        icon.scale = Theme.touchNarrow / icon.width
    }
}
