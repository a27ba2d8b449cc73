import QtQuick
import VayloDiary

// The archive: one button per archived diary, labelled by the day it began, in rows of three.
// The rows scroll when there are more than the screen holds.
Item {
    id: root
    required property ArchiveScreen controller
    anchors.fill: parent

    ArchiveTitle1 {
        objectName: "archiveTitle1"
        x: Theme.margin
        y: 72
        width: Theme.designWidth - 2 * Theme.margin
    }

    NoArchiveWarning {
        objectName: "noArchiveWarning"
        visible: root.controller.noArchive
        x: Theme.margin
        y: 440
        width: 1200
    }

    // The buttons in rows of the controller's columns, one delegate per archived diary: only the
    // rows in view are built, and the two rows below them (clipped, as the area is), so that a
    // scroll starts with the next rows ready and a screen reader reaches them. (The grid builds a
    // button a little before its top edge comes within the margin: a margin of one button's
    // height below the grid, itself a gap taller than its area, builds those two rows.)
    // Each of the grid's cells ends with the gap below its row, and the area that shows the grid
    // ends at the last row's lower edge: the grid reaches one gap further down than its area, so
    // that it scrolls exactly as far as the rows reach.
    Item {
        id: listArea
        visible: !root.controller.noArchive
        x: Theme.margin
        y: 420
        width: Theme.designWidth - 2 * Theme.margin
        // Down to just above the closed menu bar.
        height: Theme.designHeight - y - 180
        clip: true

        GridView {
            id: list
            objectName: "archiveList"
            width: root.controller.columns * cellWidth
            height: listArea.height + root.controller.rowGap
            cellWidth: root.controller.columnStep
            cellHeight: root.controller.rowStep
            boundsBehavior: Flickable.StopAtBounds
            interactive: root.controller.listHeight > listArea.height
            displayMarginBeginning: 2 * cellHeight
            displayMarginEnd: root.controller.buttonHeight
            cacheBuffer: 0
            model: root.controller.labels

            delegate: LargeYellowButton {
                required property int index
                required property string modelData
                objectName: "archiveButton" + index
                width: root.controller.buttonWidth
                height: root.controller.buttonHeight
                text: modelData
                onPressed: root.controller.archiveButtonPressed(index)
            }
        }
    }

    // Shows where the list stands when it scrolls: the part of all rows in view.
    RoundedBox {
        objectName: "archiveScrollBar"
        visible: list.interactive
        x: listArea.x + listArea.width + 24
        y: listArea.y + list.contentY / root.controller.listHeight * listArea.height
        width: 16
        height: listArea.height / root.controller.listHeight * listArea.height
        radius: 8
        color: Theme.frame
        Accessible.ignored: true
    }
}
