import QtQuick
import VayloDiary

IntroTextBase {
    text: qsTr("Please set your estimated baseline: slide the ball along the line to your best guess and let go. "
        + "Letting go at the start of the line means 0%.\n\nThen press All Done again.")
}
