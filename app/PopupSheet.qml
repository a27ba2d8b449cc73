import QtQuick
import VayloDiary

// A pop-up in the narrow layouts: a full-width sheet whose buttons stack. A file of its own,
// loaded only in a narrow window. Its rows are a fixed column: a Column places them, and a narrow
// first start (the disclaimer is its first frame) loads no Qt Quick Layouts.
Item {
    id: root
    required property PopupLayer popups
    anchors.fill: parent

    Item {
        anchors.fill: parent
        WhiteBackgroundCover {
            objectName: "whiteBackgroundCover"
            anchors.fill: parent
            onPressed: root.popups.coverPressed()
        }
        RoundedBox {
            id: sheetFrame
            objectName: "infoBorder"
            // From the bottom edge up, as tall as its words and buttons, never taller than the
            // window less a strip of the screen beneath at the top.
            readonly property real most: parent.height - Theme.space6
            width: parent.width
            height: Math.min(most, sheetColumn.implicitHeight + 2 * Theme.space5)
            anchors.bottom: parent.bottom
            radius: 16
            color: Theme.surface
            border.color: Theme.frame
            border.width: 1
            Accessible.ignored: true
            MouseArea { anchors.fill: parent }   // presses on the sheet never reach the cover

            Flickable {
                id: sheetFlick
                anchors.fill: parent
                anchors.topMargin: Theme.space5
                anchors.bottomMargin: Theme.space5
                contentWidth: width
                contentHeight: sheetColumn.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Column {
                    id: sheetColumn
                    x: Theme.narrowMargin
                    width: sheetFlick.width - 2 * Theme.narrowMargin
                    spacing: Theme.space4

                    // The title, and the one close control at its right.
                    Item {
                        width: parent.width
                        height: Math.max(sheetTitle.height, close.visible ? close.height : 0)
                        Loader {
                            id: sheetTitle
                            objectName: "popupTitle"
                            width: parent.width - (close.visible ? close.width + Theme.space3 : 0)
                            y: Math.round((parent.height - height) / 2)
                            source: Theme.artworkUrl(root.popups.titleElement)
                            onLoaded: {
                                item.width = Qt.binding(() => sheetTitle.width);
                                item.objectName = root.popups.titleElement;
                            }
                        }
                        NarrowIconButton {
                            id: close
                            visible: root.popups.closable
                            width: Math.ceil(implicitWidth)
                            x: parent.width - width
                            CloseIcon {
                                objectName: "closeIcon"
                                onPressed: root.popups.closePressed()
                            }
                        }
                    }
                    Loader {
                        id: sheetBody
                        objectName: "popupText"
                        width: parent.width
                        source: Theme.artworkUrl(root.popups.textElement)
                        onLoaded: {
                            item.width = Qt.binding(() => sheetBody.width);
                            item.objectName = root.popups.textElement;
                            if (item.hasOwnProperty("message"))
                                item.message = Qt.binding(() => root.popups.message);
                        }
                    }
                    // The arrow on, at the right edge.
                    NarrowIconButton {
                        visible: root.popups.controls === "next"
                        width: Math.ceil(implicitWidth)
                        x: parent.width - width
                        NextPage {
                            objectName: "next_page"
                            onPressed: root.popups.nextPressed()
                        }
                    }
                    // The buttons, stacked full width; a choice that loses something comes
                    // second and looks unlike the safe one.
                    Column {
                        readonly property bool two: root.popups.controls === "buttons"
                        readonly property bool swapped: two && root.popups.firstDestructive
                        visible: two || root.popups.controls === "button"
                        width: parent.width
                        spacing: Theme.space3
                        LargeYellowButton {
                            Accessible.ignored: !visible
                            objectName: parent.swapped ? root.popups.secondButtonName : root.popups.firstButtonName
                            width: parent.width
                            text: parent.swapped ? root.popups.secondButtonText : root.popups.firstButtonText
                            onPressed: parent.swapped ? root.popups.secondPressed() : root.popups.firstPressed()
                        }
                        LargeYellowButton {
                            Accessible.ignored: !visible
                            objectName: parent.swapped ? root.popups.firstButtonName : root.popups.secondButtonName
                            visible: parent.two
                            width: parent.width
                            destructive: root.popups.firstDestructive
                            text: parent.swapped ? root.popups.firstButtonText : root.popups.secondButtonText
                            onPressed: parent.swapped ? root.popups.firstPressed() : root.popups.secondPressed()
                        }
                    }
                }
            }
        }
    }
}
