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

    Flickable {
        id: list
        objectName: "archiveList"
        visible: !root.controller.noArchive
        x: Theme.margin
        y: 420
        width: Theme.designWidth - 2 * Theme.margin
        // Down to just above the closed menu bar.
        height: Theme.designHeight - y - 180
        contentWidth: width
        contentHeight: root.controller.listHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        Repeater {
            model: root.controller.diaries
            LargeYellowButton {
                required property var modelData
                required property int index
                objectName: "archiveButton" + index
                x: modelData.x
                y: modelData.y
                width: root.controller.buttonWidth
                height: root.controller.buttonHeight
                text: modelData.label
                onPressed: root.controller.archiveButtonPressed(index)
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
