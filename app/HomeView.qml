import QtQuick
import VayloDiary

// The home screen, in its first-run or continue state.
Item {
    id: root
    required property HomeScreen controller
    anchors.fill: parent

    Logo {
        objectName: "logo"
        x: Theme.margin
        y: 72
    }

    // Left: what the screen says to the user, and the baselines.
    FirstRunIntroText {
        objectName: "introText"
        visible: root.controller.firstRun
        x: Theme.margin
        y: 300
        width: 900
    }
    AltIntroText {
        objectName: "altText"
        visible: !root.controller.firstRun
        x: Theme.margin
        y: 260
        width: 900
    }
    Row {
        x: Theme.margin
        y: 760
        spacing: 60
        visible: !root.controller.firstRun
        BaselineDisplayBg {
            objectName: "estimatedCircle"
            title: "estimated baseline"
            state: root.controller.estimatedKnown ? root.controller.estimatedState : ""
            percent: root.controller.estimatedKnown ? root.controller.estimatedPercent : "--"
        }
        ActualBaseline {
            objectName: "actualCircle"
            visible: root.controller.showCalculated
            title: "calculated baseline"
            state: root.controller.calculatedKnown ? root.controller.calculatedState : ""
            percent: root.controller.calculatedKnown ? root.controller.calculatedPercent : "--"
            pressable: true
            onPressed: root.controller.calculatedBadgePressed()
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
                text: "FEEDBACK"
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
                text: "USER GUIDE"
                onPressed: root.controller.userGuidePressed()
            }
        }
        Row {
            spacing: 40
            visible: root.controller.offerRestore
            RestoreBackupIcon {
                objectName: "restoreBackup"
                anchors.verticalCenter: parent.verticalCenter
                onPressed: root.controller.restoreBackupPressed()
            }
            LargeYellowButton {
                objectName: "yellowButton4"
                width: 700
                text: "RESTORE BACKUP"
                onPressed: root.controller.restoreBackupPressed()
            }
        }
    }
}
