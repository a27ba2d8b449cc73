import QtQuick
import VayloDiary

IntroTextBase {
    text: qsTr("Please choose at least one symptom from the list, besides Exhaustion and PENE. "
        + "Your own symptoms are welcome as well, but one from the list is needed. "
        + "If you cannot see the list, press Listed Symptoms.\n\nThen press Save and Continue again.")
}
