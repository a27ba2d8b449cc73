import QtQuick
import QtQuick.Layouts
import VayloDiary

// What a brought-back diary still needs: its length, sleep hours and energy domains.
Item {
    id: root
    required property RecoveryPage controller
    anchors.fill: parent

    // The design when the window is wide; one scrolling column in the narrow layouts.
    Loader {
        anchors.fill: parent
        sourceComponent: WindowClass.narrow ? narrowLayout : designLayout
    }

    Component {
        id: designLayout
        Item {

            Logo {
                objectName: "logo"
                x: Theme.margin
                y: 72
            }

            IntroTextBase {
                id: intro
                objectName: "recoveryText"
                x: Theme.margin
                y: 230
                width: 1856
                text: root.controller.introText
            }

            IntroTextBase {
                id: durationText
                objectName: "durationText"
                x: Theme.margin
                anchors.top: intro.bottom
                anchors.topMargin: 56
                width: 820
                text: qsTr("How many weeks does this diary run?")
            }
            Row {
                x: 1000
                anchors.verticalCenter: durationText.verticalCenter
                spacing: 48
                Repeater {
                    model: [2, 3, 4]
                    SmallYellowButton {
                        required property int modelData
                        objectName: "duration" + modelData
                        width: 200
                        height: 130
                        text: String(modelData)
                        state: root.controller.durationSelected === modelData ? "selected" : "deselected"
                        onPressed: root.controller.durationPressed(modelData)
                    }
                }
            }

            Symptom_select {
                id: energyDomains
                objectName: "energyDomains"
                x: Theme.margin
                anchors.top: durationText.bottom
                anchors.topMargin: 96
                text: qsTr("Enable Energy Domain?")
                state: root.controller.energyDomainsOn ? "selected" : "deselected"
                onPressed: root.controller.energyDomainsPressed()
            }

            IntroTextBase {
                id: sleepText
                objectName: "sleepText"
                x: Theme.margin
                anchors.top: energyDomains.bottom
                anchors.topMargin: 56
                width: 1856
                text: qsTr("How many hours do you sleep a night?")
            }
            Grid {
                id: hours
                x: Theme.margin
                anchors.top: sleepText.bottom
                anchors.topMargin: 24
                columns: 12
                columnSpacing: 28
                rowSpacing: 28
                Repeater {
                    model: 24
                    SmallYellowButton {
                        required property int index
                        objectName: "hour" + (index + 1)
                        width: 128
                        height: 112
                        text: String(index + 1)
                        state: root.controller.sleepPerNight === index + 1 ? "selected" : "deselected"
                        onPressed: root.controller.hourPressed(index + 1)
                    }
                }
            }

            LargeYellowButton {
                objectName: "continueDiary"
                x: Theme.designWidth - Theme.margin - width
                anchors.top: hours.bottom
                anchors.topMargin: 64
                text: qsTr("Continue Diary")
                onPressed: root.controller.continuePressed()
            }
        }
    }

    Component {
        id: narrowLayout
        NarrowPage {
            bottomBar: LargeYellowButton {
                objectName: "continueDiary"
                text: qsTr("Continue Diary")
                onPressed: root.controller.continuePressed()
            }
            NarrowLogo {}
            IntroTextBase {
                objectName: "recoveryText"
                Layout.fillWidth: true
                text: root.controller.introText
            }
            IntroTextBase {
                objectName: "durationText"
                Layout.fillWidth: true
                text: qsTr("How many weeks does this diary run?")
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.space3
                Repeater {
                    model: [2, 3, 4]
                    SmallYellowButton {
                        required property int modelData
                        objectName: "duration" + modelData
                        Layout.fillWidth: true
                        Layout.preferredHeight: Theme.touchNarrow + Theme.space2
                        text: String(modelData)
                        state: root.controller.durationSelected === modelData ? "selected" : "deselected"
                        onPressed: root.controller.durationPressed(modelData)
                    }
                }
            }
            Symptom_select {
                objectName: "energyDomains"
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                text: qsTr("Enable Energy Domain?")
                state: root.controller.energyDomainsOn ? "selected" : "deselected"
                onPressed: root.controller.energyDomainsPressed()
            }
            IntroTextBase {
                objectName: "sleepText"
                Layout.fillWidth: true
                text: qsTr("How many hours do you sleep a night?")
            }
            GridLayout {
                Layout.fillWidth: true
                columns: WindowClass.compact ? 6 : 8
                columnSpacing: Theme.touchGap
                rowSpacing: Theme.touchGap
                Repeater {
                    model: 24
                    SmallYellowButton {
                        required property int index
                        objectName: "hour" + (index + 1)
                        Layout.fillWidth: true
                        Layout.preferredHeight: Theme.touchNarrow
                        Layout.minimumWidth: Theme.touchNarrow
                        text: String(index + 1)
                        state: root.controller.sleepPerNight === index + 1 ? "selected" : "deselected"
                        onPressed: root.controller.hourPressed(index + 1)
                    }
                }
            }
        }
    }
}
