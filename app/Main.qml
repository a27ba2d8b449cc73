import QtQuick
import VayloDiary

// The one window. Its logical size picks the layout (WindowClass): expanded draws the design
// screen (2048 x 1536 units) scaled uniformly, up to a comfortable size, and centred; the narrow
// layouts get the window itself in logical pixels (scale 1), so what is drawn is what a screen
// reader is told. Layers from bottom to top: the screen, the bottom menu, the pop-up.
Window {
    id: window
    required property VayloDiary app

    // Opens at 1024 x 768, or at the size the platform told the window class before start-up (a
    // phone's screen): the first screen is then built for the layout it is shown in.
    width: WindowClass.width
    height: WindowClass.height
    visible: true
    title: qsTr("Vaylo Diary")
    color: WindowClass.expanded ? Theme.letterbox : Theme.background

    Binding { target: WindowClass; property: "width"; value: window.width }
    Binding { target: WindowClass; property: "height"; value: window.height }

    Item {
        id: design
        objectName: "design"
        width: WindowClass.expanded ? Theme.designWidth : window.width
        height: WindowClass.expanded ? Theme.designHeight : window.height
        anchors.centerIn: parent
        scale: WindowClass.expanded ? WindowClass.designScale : 1

        Rectangle {
            anchors.fill: parent
            color: Theme.background
        }

        Item {
            id: screenArea
            objectName: "screenArea"
            anchors.fill: parent
            // Under an open pop-up the screen and the menu are hidden (the cover all but hides
            // them anyway), so that a screen reader offers only the pop-up; so is the screen under
            // the narrow layouts' open menu drawer, whose cover takes every press.
            visible: !window.app.popups.open && !(WindowClass.narrow && window.app.bottomMenu.open)
        }

        BottomMenuView {
            objectName: "bottomMenu"
            menu: window.app.bottomMenu
            visible: menu.shown && !window.app.popups.open
        }

        PopupView {
            objectName: "popupLayer"
            popups: window.app.popups
        }
    }
}
