import QtQuick
import VayloDiary

IntroTextBase {
    text: qsTr("Which symptoms would you like to follow? Exhaustion and PENE are always included. "
        + "Choose at least one more below, and press Own Symptoms to add your own.")
}
