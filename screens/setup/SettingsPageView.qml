import QtQuick
import VayloDiary

// The settings page: the energy-domains option and the estimated baseline, and "Save";
// "Backups" leads to the backups screen.
Item {
    id: root
    required property SettingsPage controller
    anchors.fill: parent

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
        width: 1400
    }

    Symptom_select {
        id: energyDomains
        objectName: "energyDomains"
        x: Theme.margin
        anchors.top: settingsText.bottom
        anchors.topMargin: 64
        text: "Enable Energy Domain?"
        state: root.controller.energyDomainsOn ? "selected" : "deselected"
        onPressed: root.controller.energyDomainsPressed()
    }

    // The page and every screen dark and warm, for evenings and eyes sensitive to light.
    Symptom_select {
        objectName: "lowLight"
        x: energyDomains.x + energyDomains.width + Theme.gap
        anchors.top: energyDomains.top
        text: "Low light"
        state: root.controller.lowLightOn ? "selected" : "deselected"
        onPressed: root.controller.lowLightPressed()
    }

    LanguageRow {
        id: languageRow
        objectName: "languageRow"
        controller: root.controller
        x: Theme.margin
        width: Theme.designWidth - 2 * Theme.margin
        choicesX: root.controller.baselineSlider.trackStart - Theme.margin
        anchors.top: energyDomains.bottom
        anchors.topMargin: 48
    }

    SymptomText {
        objectName: "baselineText"
        x: Theme.margin
        width: slider.x - Theme.margin - 80
        anchors.verticalCenter: slider.verticalCenter
        text: "Estimated Baseline"
    }
    SnapSliderControl {
        id: slider
        objectName: "baselineSlider"
        slider: root.controller.baselineSlider
        x: root.controller.baselineSlider.trackStart
        anchors.top: languageRow.bottom
        anchors.topMargin: 64
        barName: "basebar"
        ballName: "baseball"
        displayName: "basepercent"
    }

    LargeYellowButton {
        id: saveButton
        objectName: "saveButton"
        x: Theme.designWidth - Theme.margin - width
        anchors.top: slider.bottom
        anchors.topMargin: 96
        text: root.controller.saveText
        onPressed: root.controller.savePressed()
    }

    // Away from Save, on the left of the same row: a way to another screen, not a change to save.
    LargeYellowButton {
        objectName: "backupsButton"
        x: Theme.margin
        anchors.verticalCenter: saveButton.verticalCenter
        width: 560
        text: "Backups"
        onPressed: root.controller.backupsPressed()
    }
}
