import QtQuick
import VayloDiary

// The home screen in the narrow layouts (a phone, a tablet upright): one column. A file of its own,
// loaded only in a narrow window, so that a wide window's start loads none of its types. Its rows
// are a fixed column, each the column's width: a Column places them, and the narrow start loads
// no Qt Quick Layouts (loading their library and plugin made a narrow start 5% to 8% later).
Item {
    id: root
    required property HomeScreen controller
    anchors.fill: parent

    NarrowScrollPage {
        id: page
        body: Column {
            spacing: Theme.space4
            topPadding: Theme.space2
            NarrowLogo {}
            Loader {
                active: root.controller.firstRun
                visible: active
                width: parent.width
                source: Theme.artworkUrl("firstRunIntroText")
                onLoaded: {
                    item.objectName = "introText"
                    item.width = Qt.binding(() => width)
                }
            }
            // A later start's text and badges, built only when shown (the controller's state is
            // fixed for the view's life); the two badges side by side, each half the column.
            Loader {
                active: !root.controller.firstRun
                visible: active
                width: parent.width
                sourceComponent: Column {
                    id: later
                    readonly property real badgeSize: Math.min(180, (page.columnWidth - Theme.space4) / 2)
                    spacing: Theme.space4
                    AltIntroText {
                        objectName: "altText"
                        width: parent.width
                        calculatedShown: root.controller.showCalculated
                    }
                    Row {
                        spacing: Theme.space4
                        BaselineDisplayBg {
                            objectName: "estimatedCircle"
                            width: later.badgeSize
                            height: width
                            title: qsTr("estimated baseline")
                            state: root.controller.estimatedKnown ? root.controller.estimatedState : ""
                            percent: root.controller.estimatedKnown ? root.controller.estimatedPercent : "--"
                        }
                        Loader {
                            active: root.controller.showCalculated
                            visible: active
                            sourceComponent: ActualBaseline {
                                objectName: "actualCircle"
                                width: later.badgeSize
                                height: width
                                title: qsTr("calculated baseline")
                                state: root.controller.calculatedKnown ? root.controller.calculatedState : ""
                                percent: root.controller.calculatedKnown ? root.controller.calculatedPercent : "--"
                                pressable: true
                                onPressed: root.controller.calculatedBadgePressed()
                            }
                        }
                    }
                }
            }
            // The actions, full width, each with its icon.
            NarrowAction {
                width: parent.width
                icon: NewDiaryIcon { onPressed: root.controller.mainButtonPressed() }
                iconName: "newDiary"
                LargeYellowButton {
                    objectName: "yellowButton"
                    text: root.controller.mainButtonText
                    onPressed: root.controller.mainButtonPressed()
                }
            }
            NarrowAction {
                width: parent.width
                icon: FeedbackIcon { onPressed: root.controller.feedbackPressed() }
                iconName: "feedback"
                LargeYellowButton {
                    objectName: "yellowButton2"
                    text: qsTr("FEEDBACK")
                    onPressed: root.controller.feedbackPressed()
                }
            }
            NarrowAction {
                width: parent.width
                icon: InformationIcon { onPressed: root.controller.userGuidePressed() }
                iconName: "information"
                LargeYellowButton {
                    objectName: "yellowButton3"
                    text: qsTr("USER GUIDE")
                    onPressed: root.controller.userGuidePressed()
                }
            }
            // On a new device with a backup file, a fourth, built only then.
            Loader {
                active: root.controller.offerRestore
                visible: active
                width: parent.width
                sourceComponent: NarrowAction {
                    icon: RestoreBackupIcon { onPressed: root.controller.restoreBackupPressed() }
                    iconName: "restoreBackup"
                    LargeYellowButton {
                        objectName: "yellowButton4"
                        text: qsTr("RESTORE BACKUP")
                        onPressed: root.controller.restoreBackupPressed()
                    }
                }
            }
        }
    }
}
