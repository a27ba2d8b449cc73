import QtQuick
import VayloDiary

IntroTextBase {
    text: qsTr("How many weeks would you like to keep this diary?")
}
