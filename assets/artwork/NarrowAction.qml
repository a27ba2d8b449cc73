import QtQuick
import VayloDiary

// A row of a narrow page: a round icon (drawn at the design's size, shown at a control's least
// size) and the full-width button it stands for, its one child. The icon is left out of the
// accessibility tree, as beside the design's buttons. Placed by hand rather than by a RowLayout:
// the home screen shows four of these on its first frame. Its width is the user's to set (the
// column's); it imports no Qt Quick Layouts, which the narrow home's start does without.
Item {
    id: root
    property Item icon: null
    property string iconName
    default property alias content: slot.data
    readonly property Item button: slot.children.length > 0 ? slot.children[0] : null
    implicitWidth: slot.x + (button ? button.implicitWidth : 0)
    implicitHeight: Math.max(Theme.touchNarrow, button ? button.implicitHeight : 0)

    Item {
        id: holder
        width: Theme.touchNarrow
        height: Theme.touchNarrow
        y: Math.round((root.height - height) / 2)
    }
    // The button beside the icon takes the rest of the row, however wide its text would be.
    Item {
        id: slot
        x: Theme.touchNarrow + Theme.space3
        width: Math.max(0, root.width - x)
        height: root.height
    }

    onIconChanged: place()
    onButtonChanged: fit()
    Component.onCompleted: {
        place()
        fit()
    }
    function place() {
        if (!icon)
            return
        icon.parent = holder
        icon.objectName = iconName
        icon.transformOrigin = Item.TopLeft
        icon.scale = Theme.touchNarrow / icon.width
    }
    function fit() {
        if (!button)
            return
        button.width = Qt.binding(() => slot.width)
        button.height = Qt.binding(() => button.implicitHeight)
        button.y = Qt.binding(() => Math.round((slot.height - button.height) / 2))
    }
}
