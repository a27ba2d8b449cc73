import QtQuick
import QtQuick.Layouts
import VayloDiary

// The set-up wizard: page 1 (length and symptoms), then page 2 (energy domains, sleep, baseline).
// The logo stays for both pages; each page's elements exist only while it is shown. A wide window
// draws the design; the narrow layouts give each page one scrolling column with its primary
// button ("Save and Continue", "All Done") pinned at the bottom. What is typed lives in the
// controller, so a turn of the device loses nothing.
Item {
    id: root
    required property SetupWizard controller
    anchors.fill: parent

    // Takes the input focus off an own-symptom field, as tapping elsewhere on a device does.
    function dropFocus() { root.forceActiveFocus() }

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

            Loader {
                objectName: "page1"
                anchors.fill: parent
                active: root.controller.page === 1
                sourceComponent: pageOne
            }
            Loader {
                objectName: "page2"
                anchors.fill: parent
                active: root.controller.page === 2
                sourceComponent: pageTwo
            }

            Component {
                id: pageOne
                Item {
                    FirstRunIntroText2 {
                        objectName: "introText2"
                        x: Theme.margin
                        y: 250
                        width: 840
                    }
                    Row {
                        x: 1000
                        y: 230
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

                    FirstRunIntroText3 {
                        id: introText3
                        objectName: "introText3"
                        x: Theme.margin
                        y: 430
                        width: 1856
                    }

                    // The fixed and optional symptoms ...
                    Grid {
                        objectName: "listedSymptoms"
                        x: Theme.margin
                        y: introText3.y + introText3.height + 48
                        columns: 2
                        columnSpacing: 96
                        rowSpacing: 28
                        visible: root.controller.addMorePressedCount === 0
                        Repeater {
                            model: 8
                            Symptom_select {
                                required property int index
                                objectName: "symptom" + (index + 1)
                                text: root.controller.symptomNames[index]
                                state: root.controller.symptomStates[index]
                                onPressed: root.controller.symptomPressed(index + 1)
                            }
                        }
                    }

                    // ... or, in their place, the user's own.
                    Grid {
                        objectName: "ownSymptoms"
                        x: Theme.margin
                        y: introText3.y + introText3.height + 48
                        columns: 2
                        columnSpacing: 96
                        rowSpacing: 28
                        visible: root.controller.addMorePressedCount === 1
                        Repeater {
                            model: 8
                            InputSymptom {
                                required property int index
                                objectName: "symptom" + (index + 9)
                                accessibleName: qsTr("Own symptom %1").arg(index + 1)
                                maximumLength: root.controller.ownSymptomMaxLength
                                text: root.controller.ownTexts[index]
                                state: root.controller.ownStates[index]
                                onEdited: (typed) => root.controller.ownTextEdited(index + 1, typed)
                                onFocusGained: root.controller.ownFocusGained(index + 1)
                                onFocusLost: root.controller.ownFocusLost(index + 1)
                            }
                        }
                    }

                    AddSymptom {
                        objectName: "addMore"
                        x: Theme.margin
                        y: 1230
                        text: root.controller.addMoreText
                        showingOwn: root.controller.addMorePressedCount === 1
                        onPressed: {
                            root.dropFocus()
                            root.controller.addMorePressed()
                        }
                    }

                    // Back to the current diary, with nothing changed; there only when one is set up.
                    LargeYellowButton {
                        objectName: "cancel"
                        visible: root.controller.canCancel
                        width: 360
                        x: nextPage.x - Theme.gap * 2 - width
                        y: 1225
                        text: qsTr("Cancel")
                        onPressed: {
                            root.dropFocus()
                            root.controller.cancelPressed()
                        }
                    }

                    LargeYellowButton {
                        id: nextPage
                        objectName: "nextPage"
                        x: Theme.designWidth - Theme.margin - width
                        y: 1225
                        text: qsTr("Save and Continue")
                        onPressed: {
                            root.dropFocus()
                            root.controller.nextPagePressed()
                        }
                    }
                }
            }

            Component {
                id: pageTwo
                Item {
                    FirstRunIntroText4 {
                        id: finalTitle
                        objectName: "finalTitle"
                        x: Theme.margin
                        y: 230
                        width: 1856
                    }
                    Symptom_select {
                        id: energyDomains
                        objectName: "energyDomains"
                        x: Theme.margin
                        anchors.top: finalTitle.bottom
                        anchors.topMargin: 32
                        text: qsTr("Enable Energy Domain?")
                        state: root.controller.energyDomainsOn ? "selected" : "deselected"
                        onPressed: root.controller.energyDomainsPressed()
                    }

                    FirstRunIntroText5 {
                        id: sleepText
                        objectName: "sleepText"
                        x: Theme.margin
                        anchors.top: energyDomains.bottom
                        anchors.topMargin: 64
                        width: 1856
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

                    FirstRunIntroText6 {
                        id: baselineText
                        objectName: "baselineText"
                        x: Theme.margin
                        anchors.top: hours.bottom
                        anchors.topMargin: 64
                        width: 1856
                    }
                    SnapSliderControl {
                        id: baselineSlider
                        objectName: "baselineSlider"
                        slider: root.controller.baselineSlider
                        x: root.controller.baselineSlider.trackStart
                        anchors.top: baselineText.bottom
                        anchors.topMargin: 32
                        barName: "bar"
                        ballName: "ball"
                        displayName: "baseline"
                    }

                    LargeYellowButton {
                        objectName: "done"
                        x: Theme.designWidth - Theme.margin - width
                        anchors.top: baselineSlider.bottom
                        anchors.topMargin: 40
                        text: qsTr("All Done")
                        onPressed: root.controller.donePressed()
                    }
                }
            }
        }
    }

    Component {
        id: narrowLayout
        Item {
            Loader {
                objectName: "page1"
                anchors.fill: parent
                active: root.controller.page === 1
                sourceComponent: narrowPageOne
            }
            Loader {
                objectName: "page2"
                anchors.fill: parent
                active: root.controller.page === 2
                sourceComponent: narrowPageTwo
            }
        }
    }

    Component {
        id: narrowPageOne
        NarrowPage {
            id: page
            // Back to the current diary (only when one is set up) beside the way on.
            bottomBar: RowLayout {
                spacing: Theme.touchGap
                LargeYellowButton {
                    objectName: "cancel"
                    visible: root.controller.canCancel
                    Layout.fillHeight: true
                    text: qsTr("Cancel")
                    onPressed: {
                        root.dropFocus()
                        root.controller.cancelPressed()
                    }
                }
                LargeYellowButton {
                    objectName: "nextPage"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    text: qsTr("Save and Continue")
                    onPressed: {
                        root.dropFocus()
                        root.controller.nextPagePressed()
                    }
                }
            }
            NarrowLogo {}
            FirstRunIntroText2 {
                objectName: "introText2"
                Layout.fillWidth: true
            }
            // The lengths, side by side.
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
            FirstRunIntroText3 {
                objectName: "introText3"
                Layout.fillWidth: true
            }
            // The fixed and optional symptoms, one a row ...
            ColumnLayout {
                objectName: "listedSymptoms"
                visible: root.controller.addMorePressedCount === 0
                Layout.fillWidth: true
                spacing: Theme.touchGap
                Repeater {
                    model: 8
                    Symptom_select {
                        required property int index
                        objectName: "symptom" + (index + 1)
                        Layout.fillWidth: true
                        Layout.preferredHeight: implicitHeight
                        text: root.controller.symptomNames[index]
                        state: root.controller.symptomStates[index]
                        onPressed: root.controller.symptomPressed(index + 1)
                    }
                }
            }
            // ... or, in their place, the user's own; the field being typed into stays in view.
            ColumnLayout {
                objectName: "ownSymptoms"
                visible: root.controller.addMorePressedCount === 1
                Layout.fillWidth: true
                spacing: Theme.touchGap
                Repeater {
                    model: 8
                    InputSymptom {
                        id: field
                        required property int index
                        objectName: "symptom" + (index + 9)
                        Layout.fillWidth: true
                        Layout.preferredHeight: implicitHeight
                        accessibleName: qsTr("Own symptom %1").arg(index + 1)
                        maximumLength: root.controller.ownSymptomMaxLength
                        text: root.controller.ownTexts[index]
                        state: root.controller.ownStates[index]
                        onEdited: (typed) => root.controller.ownTextEdited(index + 1, typed)
                        onFocusGained: {
                            root.controller.ownFocusGained(index + 1)
                            page.ensureVisible(field)
                        }
                        onFocusLost: root.controller.ownFocusLost(index + 1)
                    }
                }
            }
            AddSymptom {
                objectName: "addMore"
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                text: root.controller.addMoreText
                showingOwn: root.controller.addMorePressedCount === 1
                onPressed: {
                    root.dropFocus()
                    root.controller.addMorePressed()
                }
            }
        }
    }

    Component {
        id: narrowPageTwo
        NarrowPage {
            bottomBar: LargeYellowButton {
                objectName: "done"
                text: qsTr("All Done")
                onPressed: root.controller.donePressed()
            }
            NarrowLogo {}
            FirstRunIntroText4 {
                objectName: "finalTitle"
                Layout.fillWidth: true
            }
            Symptom_select {
                objectName: "energyDomains"
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                text: qsTr("Enable Energy Domain?")
                state: root.controller.energyDomainsOn ? "selected" : "deselected"
                onPressed: root.controller.energyDomainsPressed()
            }
            FirstRunIntroText5 {
                objectName: "sleepText"
                Layout.fillWidth: true
            }
            // The hours of sleep as a compact grid: six a row on a phone, eight on a tablet upright.
            GridLayout {
                id: hours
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
            FirstRunIntroText6 {
                objectName: "baselineText"
                Layout.fillWidth: true
            }
            NarrowSnapSlider {
                objectName: "baselineSlider"
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                slider: root.controller.baselineSlider
                barName: "bar"
                ballName: "ball"
                displayName: "baseline"
            }
        }
    }
}
