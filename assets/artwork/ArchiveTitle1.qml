import QtQuick
import VayloDiary

// The archive's title and what it holds.
Column {
    spacing: 24
    Accessible.role: Accessible.StaticText
    Accessible.name: title.text + ". " + explanation.text

    PopupTitleBase {
        id: title
        text: qsTr("Archive")
        Accessible.ignored: true
    }
    IntroTextBase {
        id: explanation
        width: parent.width
        text: qsTr("Your earlier diaries, by the day each one began. "
            + "Choose one to see its reports and its two baselines.")
        Accessible.ignored: true
    }
}
