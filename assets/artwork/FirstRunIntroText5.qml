import QtQuick
import VayloDiary

IntroTextBase {
    text: qsTr("How many hours do you usually sleep each night?")
}
