import QtQuick
import QtQuick.Layouts
import VayloDiary

// The settings page: the energy-domains option and the estimated baseline, and "Save";
// "Backups" leads to the backups screen.
Item {
    id: root
    required property SettingsPage controller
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

            SettingsIntroText {
                id: settingsText
                objectName: "settingsText"
                x: Theme.margin
                y: 250
                width: Theme.designWidth - 2 * Theme.margin
            }

            Symptom_select {
                id: energyDomains
                objectName: "energyDomains"
                x: Theme.margin
                anchors.top: settingsText.bottom
                anchors.topMargin: 40
                text: qsTr("Enable Energy Domain?")
                state: root.controller.energyDomainsOn ? "selected" : "deselected"
                onPressed: root.controller.energyDomainsPressed()
            }

            // The page and every screen dark and warm, for evenings and eyes sensitive to light.
            Symptom_select {
                objectName: "lowLight"
                x: energyDomains.x + energyDomains.width + Theme.gap
                anchors.top: energyDomains.top
                text: qsTr("Low light")
                state: root.controller.lowLightOn ? "selected" : "deselected"
                onPressed: root.controller.lowLightPressed()
            }

            // A switch like the two above, so in their column, with its time across the row: the
            // page then fits above the menu with the name on reports and the two buttons.
            ReminderRow {
                id: reminderRow
                objectName: "reminderRow"
                x: Theme.margin
                anchors.top: energyDomains.bottom
                anchors.topMargin: Theme.gap
                controller: root.controller
            }

            LanguageRow {
                id: languageRow
                objectName: "languageRow"
                controller: root.controller
                x: Theme.margin
                anchors.top: reminderRow.visible ? reminderRow.bottom : energyDomains.bottom
                anchors.topMargin: reminderRow.visible ? Theme.gap : 32
            }

            SymptomText {
                objectName: "baselineText"
                x: Theme.margin
                width: slider.x - Theme.margin - 80
                anchors.verticalCenter: slider.verticalCenter
                text: qsTr("Estimated Baseline")
            }
            SnapSliderControl {
                id: slider
                objectName: "baselineSlider"
                slider: root.controller.baselineSlider
                x: root.controller.baselineSlider.trackStart
                anchors.top: languageRow.bottom
                anchors.topMargin: reminderRow.visible ? 16 : 48
                barName: "basebar"
                ballName: "baseball"
                displayName: "basepercent"
            }

            NameOnReportsRow {
                id: nameOnReports
                controller: root.controller
                x: Theme.margin
                anchors.top: slider.bottom
                anchors.topMargin: reminderRow.visible ? 24 : 72
            }

            LargeYellowButton {
                id: saveButton
                objectName: "saveButton"
                x: Theme.designWidth - Theme.margin - width
                anchors.top: nameOnReports.bottom
                anchors.topMargin: reminderRow.visible ? 24 : 72
                text: root.controller.saveText
                done: root.controller.saved
                onPressed: root.controller.savePressed()
            }

            // Away from Save, on the left of the same row: a way to another screen, not a change to save.
            LargeYellowButton {
                objectName: "backupsButton"
                x: Theme.margin
                anchors.verticalCenter: saveButton.verticalCenter
                width: 560
                text: qsTr("Backups")
                onPressed: root.controller.backupsPressed()
            }
        }
    }

    Component {
        id: narrowLayout
        NarrowPage {
            id: page
            NarrowLogo {}
            SettingsIntroText {
                objectName: "settingsText"
                Layout.fillWidth: true
            }
            // The rows of settings, one under another; rows of their own (a name on reports, a
            // reminder) go into this column as full-width rows too.
            ColumnLayout {
                objectName: "settingsRows"
                Layout.fillWidth: true
                spacing: Theme.touchGap
                Symptom_select {
                    objectName: "energyDomains"
                    Layout.fillWidth: true
                    Layout.preferredHeight: implicitHeight
                    text: qsTr("Enable Energy Domain?")
                    state: root.controller.energyDomainsOn ? "selected" : "deselected"
                    onPressed: root.controller.energyDomainsPressed()
                }
                Symptom_select {
                    objectName: "lowLight"
                    Layout.fillWidth: true
                    Layout.preferredHeight: implicitHeight
                    text: qsTr("Low light")
                    state: root.controller.lowLightOn ? "selected" : "deselected"
                    onPressed: root.controller.lowLightPressed()
                }
                // Under the two switches, as in the wide design.
                ReminderRow {
                    objectName: "reminderRow"
                    Layout.fillWidth: true
                    Layout.preferredHeight: implicitHeight
                    controller: root.controller
                }
                LanguageRow {
                    objectName: "languageRow"
                    Layout.fillWidth: true
                    Layout.preferredHeight: implicitHeight
                    Layout.topMargin: Theme.space2
                    controller: root.controller
                }
            }
            SymptomText {
                objectName: "baselineText"
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                Layout.topMargin: Theme.space2
                text: qsTr("Estimated Baseline")
            }
            NarrowSnapSlider {
                objectName: "baselineSlider"
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                slider: root.controller.baselineSlider
                barName: "basebar"
                ballName: "baseball"
                displayName: "basepercent"
            }
            NameOnReportsRow {
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                Layout.topMargin: Theme.space2
                controller: root.controller
            }
            LargeYellowButton {
                objectName: "saveButton"
                Layout.fillWidth: true
                Layout.topMargin: Theme.space4
                text: root.controller.saveText
                done: root.controller.saved
                onPressed: root.controller.savePressed()
            }
            // Apart from Save: a way to another screen, not a change to save.
            LargeYellowButton {
                objectName: "backupsButton"
                Layout.fillWidth: true
                Layout.topMargin: Theme.space5
                text: qsTr("Backups")
                onPressed: root.controller.backupsPressed()
            }
        }
    }
}
