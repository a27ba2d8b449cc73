import QtQuick
import VayloDiary

// The home screen, in its first-run or continue state: the design's two columns when the window
// is wide (expanded), one scrolling column on a phone or a tablet upright (narrow). Both show the
// same controls with the same names; the controller holds everything they show.
Item {
    id: root
    required property HomeScreen controller
    anchors.fill: parent

    Loader {
        anchors.fill: parent
        active: !WindowClass.narrow
        sourceComponent: designLayout
    }
    // The narrow layout, from a file of its own: a wide window's start loads none of its types.
    Loader {
        anchors.fill: parent
        active: WindowClass.narrow
        Component.onCompleted: setSource(Qt.resolvedUrl("HomeNarrowView.qml"), { controller: root.controller })
    }

    Component {
        id: designLayout
        Item {
            Logo {
                objectName: "logo"
                x: Theme.margin
                y: 72
            }

            // Left: what the screen says to the user, and the baselines. The controller's state is fixed
            // for the view's life, so only the parts it shows are built.
            // The first start's text is read only when it is shown: later starts do not wait for it.
            Loader {
                active: root.controller.firstRun
                x: Theme.margin
                y: 300
                width: 900
                source: Theme.artworkUrl("firstRunIntroText")
                onLoaded: item.objectName = "introText"
            }
            Loader {
                active: !root.controller.firstRun
                x: Theme.margin
                y: 260
                width: 900
                sourceComponent: AltIntroText { objectName: "altText"; calculatedShown: root.controller.showCalculated }
            }
            Loader {
                active: !root.controller.firstRun
                x: Theme.margin
                y: 760
                sourceComponent: Row {
                    spacing: 60
                    BaselineDisplayBg {
                        objectName: "estimatedCircle"
                        title: qsTr("estimated baseline")
                        state: root.controller.estimatedKnown ? root.controller.estimatedState : ""
                        percent: root.controller.estimatedKnown ? root.controller.estimatedPercent : "--"
                    }
                    Loader {
                        active: root.controller.showCalculated
                        visible: active
                        sourceComponent: ActualBaseline {
                            objectName: "actualCircle"
                            title: qsTr("calculated baseline")
                            state: root.controller.calculatedKnown ? root.controller.calculatedState : ""
                            percent: root.controller.calculatedKnown ? root.controller.calculatedPercent : "--"
                            pressable: true
                            onPressed: root.controller.calculatedBadgePressed()
                        }
                    }
                }
            }

            // Right: the three actions, each with its icon; on a new device with a backup file, a fourth.
            Column {
                x: 1060
                y: root.controller.offerRestore ? 260 : 340
                spacing: root.controller.offerRestore ? 72 : 96
                Row {
                    spacing: 40
                    NewDiaryIcon {
                        objectName: "newDiary"
                        anchors.verticalCenter: parent.verticalCenter
                        onPressed: root.controller.mainButtonPressed()
                    }
                    LargeYellowButton {
                        objectName: "yellowButton"
                        width: 700
                        text: root.controller.mainButtonText
                        onPressed: root.controller.mainButtonPressed()
                    }
                }
                Row {
                    spacing: 40
                    FeedbackIcon {
                        objectName: "feedback"
                        anchors.verticalCenter: parent.verticalCenter
                        onPressed: root.controller.feedbackPressed()
                    }
                    LargeYellowButton {
                        objectName: "yellowButton2"
                        width: 700
                        text: qsTr("FEEDBACK")
                        onPressed: root.controller.feedbackPressed()
                    }
                }
                Row {
                    spacing: 40
                    InformationIcon {
                        objectName: "information"
                        anchors.verticalCenter: parent.verticalCenter
                        onPressed: root.controller.userGuidePressed()
                    }
                    LargeYellowButton {
                        objectName: "yellowButton3"
                        width: 700
                        text: qsTr("USER GUIDE")
                        onPressed: root.controller.userGuidePressed()
                    }
                }
                Loader {
                    active: root.controller.offerRestore
                    visible: active
                    Component.onCompleted: if (active) setSource("HomeRestoreRow.qml", {controller: root.controller})
                }
            }
        }
    }

}
