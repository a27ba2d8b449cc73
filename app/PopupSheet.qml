import QtQuick
import QtQuick.Layouts
import VayloDiary

// A pop-up in the narrow layouts: a full-width sheet whose buttons stack. A file of its own,
// loaded only in a narrow window.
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

                ColumnLayout {
                    id: sheetColumn
                    x: Theme.narrowMargin
                    width: sheetFlick.width - 2 * Theme.narrowMargin
                    spacing: Theme.space4

                    // The title, and the one close control at its right.
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.space3
                        Loader {
                            id: sheetTitle
                            objectName: "popupTitle"
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignVCenter
                            readonly property var loaded: item
                            Layout.preferredHeight: loaded ? loaded.implicitHeight : 0
                            source: Theme.artworkUrl(root.popups.titleElement)
                            onLoaded: {
                                item.width = Qt.binding(() => sheetTitle.width);
                                item.objectName = root.popups.titleElement;
                            }
                        }
                        NarrowIconButton {
                            visible: root.popups.closable
                            Layout.alignment: Qt.AlignTop
                            CloseIcon {
                                objectName: "closeIcon"
                                onPressed: root.popups.closePressed()
                            }
                        }
                    }
                    Loader {
                        id: sheetBody
                        objectName: "popupText"
                        Layout.fillWidth: true
                        readonly property var loaded: item
                            Layout.preferredHeight: loaded ? loaded.implicitHeight : 0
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
                        Layout.alignment: Qt.AlignRight
                        NextPage {
                            objectName: "next_page"
                            onPressed: root.popups.nextPressed()
                        }
                    }
                    // The buttons, stacked full width; a choice that loses something comes
                    // second and looks unlike the safe one.
                    ColumnLayout {
                        readonly property bool two: root.popups.controls === "buttons"
                        readonly property bool swapped: two && root.popups.firstDestructive
                        visible: two || root.popups.controls === "button"
                        Layout.fillWidth: true
                        spacing: Theme.space3
                        LargeYellowButton {
                            Accessible.ignored: !visible
                            objectName: parent.swapped ? root.popups.secondButtonName : root.popups.firstButtonName
                            Layout.fillWidth: true
                            text: parent.swapped ? root.popups.secondButtonText : root.popups.firstButtonText
                            onPressed: parent.swapped ? root.popups.secondPressed() : root.popups.firstPressed()
                        }
                        LargeYellowButton {
                            Accessible.ignored: !visible
                            objectName: parent.swapped ? root.popups.firstButtonName : root.popups.secondButtonName
                            visible: parent.two
                            Layout.fillWidth: true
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
