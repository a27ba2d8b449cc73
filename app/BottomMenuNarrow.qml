import QtQuick
import VayloDiary

// The bottom menu in the narrow layouts: the bar, and the items as a drawer of full-width rows.
// A file of its own, loaded only in a narrow window. The rows are a fixed column, each the drawer's
// width: a Column places them, and the narrow start loads no Qt Quick Layouts.
Item {
    id: root
    required property BottomMenu menu
    readonly property int narrowBarHeight: Theme.touchNarrow + 2 * Theme.space2
    anchors.fill: parent

    Item {
        anchors.fill: parent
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
                    Column {
                        id: drawerColumn
                        width: parent.width
                        spacing: Theme.space2
                        MenuHome { objectName: "menu_home"; width: parent.width; height: implicitHeight; active: root.menu.activeItems.indexOf(objectName) >= 0; current: root.menu.ownItem === objectName; onPressed: root.menu.itemPressed(objectName) }
                        MenuDiary { objectName: "menu_diary"; width: parent.width; height: implicitHeight; active: root.menu.activeItems.indexOf(objectName) >= 0; current: root.menu.ownItem === objectName; onPressed: root.menu.itemPressed(objectName) }
                        MenuReports { objectName: "menu_reports"; width: parent.width; height: implicitHeight; active: root.menu.activeItems.indexOf(objectName) >= 0; current: root.menu.ownItem === objectName; onPressed: root.menu.itemPressed(objectName) }
                        MenuArchive { objectName: "menu_archive"; width: parent.width; height: implicitHeight; active: root.menu.activeItems.indexOf(objectName) >= 0; current: root.menu.ownItem === objectName; onPressed: root.menu.itemPressed(objectName) }
                        MenuNewDiary { objectName: "menu_new_diary"; width: parent.width; height: implicitHeight; active: root.menu.activeItems.indexOf(objectName) >= 0; current: root.menu.ownItem === objectName; onPressed: root.menu.itemPressed(objectName) }
                        MenuEditDate { objectName: "menu_edit_date"; width: parent.width; height: implicitHeight; active: root.menu.activeItems.indexOf(objectName) >= 0; current: root.menu.ownItem === objectName; onPressed: root.menu.itemPressed(objectName) }
                        MenuSettings { objectName: "menu_settings"; width: parent.width; height: implicitHeight; active: root.menu.activeItems.indexOf(objectName) >= 0; current: root.menu.ownItem === objectName; onPressed: root.menu.itemPressed(objectName) }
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
