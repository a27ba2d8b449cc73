import QtQuick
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
        active: !WindowClass.narrow
        sourceComponent: designMenuComponent
    }
    // The narrow layout, from a file of its own: a wide window's start loads none of its types.
    Loader {
        anchors.fill: parent
        active: WindowClass.narrow
        Component.onCompleted: setSource(Qt.resolvedUrl("BottomMenuNarrow.qml"), { menu: root.menu })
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

}
