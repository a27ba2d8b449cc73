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

    // A row of buttons per delegate: only the rows in view are built, with two rows either side
    // of it (clipped, as the list is), so a scroll starts with the next rows ready.
    ListView {
        id: list
        objectName: "archiveList"
        visible: !root.controller.noArchive
        x: Theme.margin
        y: 420
        width: Theme.designWidth - 2 * Theme.margin
        // Down to just above the closed menu bar.
        height: Theme.designHeight - y - 180
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        spacing: root.controller.rowGap
        displayMarginBeginning: 2 * (root.controller.buttonHeight + root.controller.rowGap)
        displayMarginEnd: displayMarginBeginning
        cacheBuffer: 0
        model: root.controller.rowCount

        delegate: Item {
            id: row
            required property int index
            width: list.width
            height: root.controller.buttonHeight

            Repeater {
                model: root.controller.row(row.index)
                LargeYellowButton {
                    required property var modelData
                    objectName: "archiveButton" + modelData.k
                    x: modelData.x
                    width: root.controller.buttonWidth
                    height: root.controller.buttonHeight
                    text: modelData.label
                    onPressed: root.controller.archiveButtonPressed(modelData.k)
                }
            }
        }
    }

    // Shows where the list stands when it scrolls.
    Rectangle {
        objectName: "archiveScrollBar"
        visible: list.interactive
        x: list.x + list.width + 24
        y: list.y + list.visibleArea.yPosition * list.height
        width: 16
        height: list.visibleArea.heightRatio * list.height
        radius: 8
        color: Theme.frame
        Accessible.ignored: true
    }
}
