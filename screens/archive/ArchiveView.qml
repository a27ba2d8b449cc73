import QtQuick
import QtQuick.Layouts
import VayloDiary

// The archive: one button per archived diary, labelled by the day it began, in rows of three.
// The rows scroll when there are more than the screen holds.
Item {
    id: root
    required property ArchiveScreen controller
    anchors.fill: parent

    // The design when the window is wide; one scrolling column in the narrow layouts.
    Loader {
        anchors.fill: parent
        sourceComponent: WindowClass.narrow ? narrowLayout : designLayout
    }

    Component {
        id: designLayout
        Item {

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

            // The buttons in rows of the controller's columns, in an area that scrolls when the rows
            // reach below it: down to just above the closed menu bar. The grid builds the rows in view.
            Flickable {
                id: list
                objectName: "archiveList"
                visible: !root.controller.noArchive
                x: Theme.margin
                y: 420
                width: Theme.designWidth - 2 * Theme.margin
                height: Theme.designHeight - y - 180
                // Rows cut by the area's edges are clipped to it; the rows beside it draw nothing.
                clip: grid.cut
                contentWidth: width
                contentHeight: root.controller.listHeight
                boundsBehavior: Flickable.StopAtBounds
                interactive: root.controller.listHeight > height

                ArchiveGrid {
                    id: grid
                    width: root.controller.columns * root.controller.columnStep
                    height: root.controller.listHeight
                    screen: root.controller
                    viewTop: list.contentY
                    viewHeight: list.height
                    color: Theme.yellow
                    pressedColor: Theme.yellowPressed
                    borderColor: Theme.frame
                    textColor: Theme.yellowText
                    radius: Theme.radius
                    onPressed: index => root.controller.archiveButtonPressed(index)
                }
            }

            // Shows where the list stands when it scrolls: the part of all rows in view.
            RoundedBox {
                objectName: "archiveScrollBar"
                visible: list.interactive
                x: list.x + list.width + 24
                y: list.y + list.contentY / root.controller.listHeight * list.height
                width: 16
                height: list.height / root.controller.listHeight * list.height
                radius: 8
                color: Theme.frame
                Accessible.ignored: true
            }
        }
    }

    Component {
        id: narrowLayout
        NarrowPage {
            ArchiveTitle1 {
                objectName: "archiveTitle1"
                Layout.fillWidth: true
            }
            NoArchiveWarning {
                objectName: "noArchiveWarning"
                visible: root.controller.noArchive
                Layout.fillWidth: true
            }
            // One full-width row per archived diary, by its start date, in the order they were
            // set up; the page scrolls.
            ColumnLayout {
                objectName: "archiveList"
                visible: !root.controller.noArchive
                Layout.fillWidth: true
                spacing: Theme.touchGap
                Repeater {
                    model: root.controller.diaries
                    LargeYellowButton {
                        required property var modelData
                        required property int index
                        objectName: "archiveButton" + index
                        Layout.fillWidth: true
                        text: modelData.label
                        onPressed: root.controller.archiveButtonPressed(index)
                    }
                }
            }
        }
    }
}
