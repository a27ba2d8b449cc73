import QtQuick
import QtQuick.Layouts
import VayloDiary

// The comments page: the comment box with its own save button, and the button that ends the day.
// In a narrow window the box is the page's full width and as tall as the room left above the
// pinned button and the on-screen keyboard. What is typed lives in the comment box controller, so
// a window resized or turned while writing keeps the text.
Item {
    id: root
    required property DayFlowScreen controller
    required property CommentBox box
    anchors.fill: parent

    // A press beside the box ends writing, as leaving the input does.
    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
        onPressed: root.forceActiveFocus()
    }

    Loader {
        anchors.fill: parent
        sourceComponent: WindowClass.narrow ? narrowLayout : wideLayout
    }

    Component {
        id: wideLayout
        Item {
            ContinueDiaryTitle3 {
                objectName: "continueDiaryTitle3"
                x: Theme.margin
                y: 40
                titleDate: root.controller.titleDate
            }

            EditCommentsBoxBG {
                objectName: "editCommentsBoxBG"
                x: Theme.margin
                y: 250
                width: parent.width - 2 * Theme.margin
                height: 860
                text: root.box ? root.box.text : ""
                placeholderShown: root.box ? root.box.showingPlaceholder : false
                saveLabel: root.box ? root.box.saveLabel : qsTr("SAVE")
                editable: root.box ? root.box.canSave : false
                saveEnabled: root.box ? root.box.canSave : false
                onTextEdited: (text) => { if (root.box) root.box.text = text }
                onFocusGained: if (root.box) root.box.focusGained()
                onFocusLost: if (root.box) root.box.focusLost()
                onSavePressed: if (root.box) root.box.savePressed()
            }

            // Said when the day's comment could not be read, so the box can change nothing.
            Text {
                objectName: "commentNotice"
                visible: text !== ""
                x: Theme.margin
                y: 250 + 860 + Theme.gap
                width: parent.width - 2 * Theme.margin
                text: root.box ? root.box.notice : ""
                wrapMode: Text.WordWrap
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodySize
                font.weight: Font.Bold
                color: Theme.text
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            LargeYellowButton {
                objectName: "largeYellowButton"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.margin
                width: 600
                text: root.controller.finishText
                onPressed: root.controller.completePressed()
            }
        }
    }

    Component {
        id: narrowLayout
        NarrowPage {
            id: narrowPage

            ContinueDiaryTitle3 {
                Layout.fillWidth: true
                id: title
                objectName: "continueDiaryTitle3"
                titleDate: root.controller.titleDate
            }

            EditCommentsBoxBG {
                    id: boxHolder
                    Layout.fillWidth: true
                    // The room on view, at least enough for a few lines and the button.
                    readonly property real room: narrowPage.flickable.height - narrowPage.topPadding - narrowPage.bottomPadding
                                                 - (notice.visible ? notice.height + narrowPage.column.spacing : 0)
                    // Its SAVE in view with the title above it, on a phone turned too.
                    Layout.preferredHeight: Math.max(150, room - title.height - narrowPage.column.spacing)
                    objectName: "editCommentsBoxBG"
                    text: root.box ? root.box.text : ""
                    placeholderShown: root.box ? root.box.showingPlaceholder : false
                    saveLabel: root.box ? root.box.saveLabel : qsTr("SAVE")
                    editable: root.box ? root.box.canSave : false
                    saveEnabled: root.box ? root.box.canSave : false
                    onTextEdited: (text) => { if (root.box) root.box.text = text }
                    onFocusGained: {
                        if (root.box)
                            root.box.focusGained()
                        narrowPage.ensureVisible(boxHolder)
                    }
                    onFocusLost: if (root.box) root.box.focusLost()
                    onSavePressed: if (root.box) root.box.savePressed()
            }

            // Said when the day's comment could not be read, so the box can change nothing.
            Text {
                id: notice
                objectName: "commentNotice"
                visible: text !== ""
                Layout.fillWidth: true
                text: root.box ? root.box.notice : ""
                wrapMode: Text.WordWrap
                font.family: Theme.fontFamily
                font.pixelSize: Theme.typeBody
                font.weight: Font.Bold
                color: Theme.text
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            bottomBar: LargeYellowButton {
                objectName: "largeYellowButton"
                text: root.controller.finishText
                onPressed: root.controller.completePressed()
            }
        }
    }
}
