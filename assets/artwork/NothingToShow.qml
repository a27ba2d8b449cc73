import QtQuick
import VayloDiary

// Stands in place of a pie chart whose values are all 0.
IntroTextBase {
    width: 900
    horizontalAlignment: Text.AlignHCenter
    text: qsTr("There is nothing to show in this chart yet.\n\nIt fills in as you record your days.")
}
