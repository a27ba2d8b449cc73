import QtQuick
import VayloDiary

IntroTextBase {
    text: qsTr("Please choose how many hours you usually sleep each night: press one of the numbers from 1 to 24.\n\n"
        + "Then press All Done again.")
}
