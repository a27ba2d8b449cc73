import QtQuick
import VayloDiary

// The new-diary page: begin a new diary, keeping this one in the archive, or delete this one.
Item {
    id: root
    required property NewDiaryPage controller
    anchors.fill: parent

    Logo {
        objectName: "logo"
        x: Theme.margin
        y: 72
    }

    NewDiaryIntroText {
        objectName: "newDiaryIntroText"
        x: Theme.margin
        y: 300
        width: 900
    }

    Column {
        x: 1140
        y: 400
        spacing: 160
        LargeYellowButton {
            objectName: "newDiaryButton"
            width: 760
            text: "New Diary"
            onPressed: root.controller.newDiaryPressed()
        }
        LargeYellowButton {
            objectName: "deleteDiaryButton"
            width: 760
            text: "DELETE DIARY"
            onPressed: root.controller.deleteDiaryPressed()
        }
    }
}
