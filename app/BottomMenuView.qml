import QtQuick
import QtQuick.Layouts
import VayloDiary

// The bottom menu, bound to the app's menu object. Closed: the bar and "MENU" at the bottom edge.
// Open: in the design (expanded), the bar and the button sit higher, with the seven items in a
// row beneath the button; in the narrow layouts, the bar stays and the items open as a drawer of
// full-width rows above it. The screen's own item is marked as the current one.
Item {
    id: root
    required property BottomMenu menu
    anchors.fill: parent
    visible: menu.shown

    // The narrow bar's height, which pages keep their last row above.
    readonly property int narrowBarHeight: Theme.touchNarrow + 2 * Theme.space2
    Binding {
        target: WindowClass
        property: "bottomInset"
        value: WindowClass.narrow && root.menu.shown ? root.narrowBarHeight : 0
    }

    Loader {
        anchors.fill: parent
        sourceComponent: WindowClass.narrow ? narrowMenu : designMenuComponent
    }

    Component {
        id: designMenuComponent
        Item {
            id: designMenu
            readonly property int closedHeight: 136
            readonly property int openHeight: 336

            MenuBackground {
                id: menuBg
                objectName: "menuBg"
                width: parent.width
                height: root.menu.open ? designMenu.openHeight : designMenu.closedHeight
                anchors.bottom: parent.bottom
            }

            MenuButton {
                id: menuButton
                objectName: "menu_button"
                text: root.menu.buttonText
                anchors.horizontalCenter: parent.horizontalCenter
                y: menuBg.y + 16
                onPressed: root.menu.menuButtonPressed()
            }

            // The items exist only while the menu is open.
            Loader {
                active: root.menu.open
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 24
                sourceComponent: Row {
                    spacing: 24
                    MenuHome { objectName: "menu_home"; active: root.menu.activeItems.indexOf(objectName) >= 0; current: root.menu.ownItem === objectName; onPressed: root.menu.itemPressed(objectName) }
                    MenuDiary { objectName: "menu_diary"; active: root.menu.activeItems.indexOf(objectName) >= 0; current: root.menu.ownItem === objectName; onPressed: root.menu.itemPressed(objectName) }
                    MenuReports { objectName: "menu_reports"; active: root.menu.activeItems.indexOf(objectName) >= 0; current: root.menu.ownItem === objectName; onPressed: root.menu.itemPressed(objectName) }
                    MenuArchive { objectName: "menu_archive"; active: root.menu.activeItems.indexOf(objectName) >= 0; current: root.menu.ownItem === objectName; onPressed: root.menu.itemPressed(objectName) }
                    MenuNewDiary { objectName: "menu_new_diary"; active: root.menu.activeItems.indexOf(objectName) >= 0; current: root.menu.ownItem === objectName; onPressed: root.menu.itemPressed(objectName) }
                    MenuEditDate { objectName: "menu_edit_date"; active: root.menu.activeItems.indexOf(objectName) >= 0; current: root.menu.ownItem === objectName; onPressed: root.menu.itemPressed(objectName) }
                    MenuSettings { objectName: "menu_settings"; active: root.menu.activeItems.indexOf(objectName) >= 0; current: root.menu.ownItem === objectName; onPressed: root.menu.itemPressed(objectName) }
                }
            }
        }
    }

    Component {
        id: narrowMenu
        Item {
            // While open, the screen beneath is covered and takes no press; a press on the cover
            // closes the menu as its button does.
            WhiteBackgroundCover {
                visible: root.menu.open
                anchors.fill: parent
                onPressed: root.menu.menuButtonPressed()
            }
            Loader {
                active: root.menu.open
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: bar.top
                readonly property var loaded: item
                height: Math.min(loaded ? loaded.implicitHeight : 0, parent.height - bar.height - Theme.space6)
                sourceComponent: RoundedBox {
                    objectName: "menuDrawer"
                    implicitHeight: drawerColumn.implicitHeight + 2 * Theme.space3
                    color: Theme.menuBar
                    radius: 16
                    Accessible.ignored: true
                    MouseArea { anchors.fill: parent }
                    Flickable {
                        anchors.fill: parent
                        anchors.margins: Theme.space3
                        contentWidth: width
                        contentHeight: drawerColumn.implicitHeight
                        boundsBehavior: Flickable.StopAtBounds
                        clip: true
                        ColumnLayout {
                            id: drawerColumn
                            width: parent.width
                            spacing: Theme.space2
                            MenuHome { objectName: "menu_home"; Layout.fillWidth: true; active: root.menu.activeItems.indexOf(objectName) >= 0; current: root.menu.ownItem === objectName; onPressed: root.menu.itemPressed(objectName) }
                            MenuDiary { objectName: "menu_diary"; Layout.fillWidth: true; active: root.menu.activeItems.indexOf(objectName) >= 0; current: root.menu.ownItem === objectName; onPressed: root.menu.itemPressed(objectName) }
                            MenuReports { objectName: "menu_reports"; Layout.fillWidth: true; active: root.menu.activeItems.indexOf(objectName) >= 0; current: root.menu.ownItem === objectName; onPressed: root.menu.itemPressed(objectName) }
                            MenuArchive { objectName: "menu_archive"; Layout.fillWidth: true; active: root.menu.activeItems.indexOf(objectName) >= 0; current: root.menu.ownItem === objectName; onPressed: root.menu.itemPressed(objectName) }
                            MenuNewDiary { objectName: "menu_new_diary"; Layout.fillWidth: true; active: root.menu.activeItems.indexOf(objectName) >= 0; current: root.menu.ownItem === objectName; onPressed: root.menu.itemPressed(objectName) }
                            MenuEditDate { objectName: "menu_edit_date"; Layout.fillWidth: true; active: root.menu.activeItems.indexOf(objectName) >= 0; current: root.menu.ownItem === objectName; onPressed: root.menu.itemPressed(objectName) }
                            MenuSettings { objectName: "menu_settings"; Layout.fillWidth: true; active: root.menu.activeItems.indexOf(objectName) >= 0; current: root.menu.ownItem === objectName; onPressed: root.menu.itemPressed(objectName) }
                        }
                    }
                }
            }
            MenuBackground {
                id: bar
                objectName: "menuBg"
                width: parent.width
                height: root.narrowBarHeight
                anchors.bottom: parent.bottom
            }
            MenuButton {
                objectName: "menu_button"
                text: root.menu.buttonText
                anchors.centerIn: bar
                onPressed: root.menu.menuButtonPressed()
            }
        }
    }
}
