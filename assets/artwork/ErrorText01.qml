import QtQuick
import VayloDiary

IntroTextBase {
    text: qsTr("Please choose how long to keep your diary: press 2, 3 or 4 weeks at the top of the page.\n\n"
        + "Then press Save and Continue again.")
}
