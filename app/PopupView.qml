import QtQuick
import VayloDiary

// The pop-up layer: cover, frame, title, text and controls, above everything else.
Item {
    id: root
    required property PopupLayer popups
    anchors.fill: parent
    visible: popups.open

    // Built only while a pop-up is open.
    Loader {
        anchors.fill: parent
        active: root.popups.open
        sourceComponent: popup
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
                    visible: root.popups.controls === "close"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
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
                Row {
                    visible: root.popups.controls === "buttons" || root.popups.controls === "button"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 48
                    spacing: 64
                    LargeYellowButton {
                        objectName: root.popups.firstButtonName
                        width: 500
                        text: root.popups.firstButtonText
                        onPressed: root.popups.firstPressed()
                    }
                    LargeYellowButton {
                        objectName: root.popups.secondButtonName
                        visible: root.popups.controls === "buttons"
                        width: 500
                        text: root.popups.secondButtonText
                        onPressed: root.popups.secondPressed()
                    }
                }
            }
        }
    }
}
