import QtQuick
import VayloDiary

// The pop-up layer: cover, frame, title, text and controls, above everything else.
Item {
    id: root
    required property PopupLayer popups
    anchors.fill: parent
    visible: popups.open

    // Built only while a pop-up is open: the design's framed pop-up when the window is wide, a
    // full-width sheet from the bottom edge in the narrow layouts.
    Loader {
        anchors.fill: parent
        active: root.popups.open && !WindowClass.narrow
        sourceComponent: popup
    }
    // The narrow layout, from a file of its own: a wide window's start loads none of its types.
    Loader {
        anchors.fill: parent
        active: root.popups.open && WindowClass.narrow
        Component.onCompleted: setSource(Qt.resolvedUrl("PopupSheet.qml"), { popups: root.popups })
    }


    Component {
        id: popup
        Item {
            WhiteBackgroundCover {
                objectName: "whiteBackgroundCover"
                anchors.fill: parent
                onPressed: root.popups.coverPressed()
            }

            InfoBorder {
                id: frame
                objectName: "infoBorder"
                anchors.centerIn: parent
                // Room below the text for the controls: the two buttons stand taller than an arrow.
                height: Math.max(600, content.implicitHeight + (root.popups.controls === "buttons" ? 340 : 260))

                Column {
                    id: content
                    x: 90
                    y: 80
                    width: frame.width - 180
                    spacing: 40
                    Loader {
                        id: title
                        objectName: "popupTitle"
                        width: parent.width
                        source: Theme.artworkUrl(root.popups.titleElement)
                        onLoaded: {
                            item.width = Qt.binding(() => title.width);
                            item.objectName = root.popups.titleElement;
                        }
                    }
                    Loader {
                        id: body
                        objectName: "popupText"
                        width: parent.width
                        source: Theme.artworkUrl(root.popups.textElement)
                        onLoaded: {
                            item.width = Qt.binding(() => body.width);
                            item.objectName = root.popups.textElement;
                            if (item.hasOwnProperty("message"))
                                item.message = Qt.binding(() => root.popups.message);
                        }
                    }
                }

                CloseIcon {
                    objectName: "closeIcon"
                    visible: root.popups.closable
                    // Beside an arrow, at the top right corner: the way back.
                    anchors.right: parent.right
                    anchors.bottom: root.popups.controls === "close" ? parent.bottom : undefined
                    anchors.top: root.popups.controls === "close" ? undefined : parent.top
                    anchors.margins: 48
                    onPressed: root.popups.closePressed()
                }
                NextPage {
                    objectName: "next_page"
                    visible: root.popups.controls === "next"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 48
                    onPressed: root.popups.nextPressed()
                }
                // The safe choice first (left), a choice that loses something after it, unlike it.
                Row {
                    id: choices
                    readonly property bool swapped: root.popups.controls === "buttons" && root.popups.firstDestructive
                    visible: root.popups.controls === "buttons" || root.popups.controls === "button"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 48
                    spacing: 64
                    LargeYellowButton {
                        Accessible.ignored: !visible
                        objectName: choices.swapped ? root.popups.secondButtonName : root.popups.firstButtonName
                        width: 500
                        text: choices.swapped ? root.popups.secondButtonText : root.popups.firstButtonText
                        onPressed: choices.swapped ? root.popups.secondPressed() : root.popups.firstPressed()
                    }
                    LargeYellowButton {
                        Accessible.ignored: !visible
                        objectName: choices.swapped ? root.popups.firstButtonName : root.popups.secondButtonName
                        visible: root.popups.controls === "buttons"
                        width: 500
                        destructive: root.popups.firstDestructive
                        text: choices.swapped ? root.popups.firstButtonText : root.popups.secondButtonText
                        onPressed: choices.swapped ? root.popups.firstPressed() : root.popups.secondPressed()
                    }
                }
            }
        }
    }
}
