import QtQuick
import VayloDiary

// The one window. The design screen (2048 x 1536 units) scales uniformly to the window and
// letterboxes. Layers from bottom to top: the screen, the bottom menu, the pop-up.
Window {
    id: window
    required property VayloDiary app

    width: 1024
    height: 768
    visible: true
    title: "Vaylo Diary"
    color: Theme.letterbox

    Item {
        id: design
        objectName: "design"
        width: Theme.designWidth
        height: Theme.designHeight
        anchors.centerIn: parent
        scale: Math.min(window.width / Theme.designWidth, window.height / Theme.designHeight)

        Rectangle {
            anchors.fill: parent
            color: Theme.background
        }

        Item {
            id: screenArea
            objectName: "screenArea"
            anchors.fill: parent
        }

        BottomMenuView {
            objectName: "bottomMenu"
            menu: window.app.bottomMenu
        }

        PopupView {
            objectName: "popupLayer"
            popups: window.app.popups
        }
    }
}
