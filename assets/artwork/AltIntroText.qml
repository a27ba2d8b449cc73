import QtQuick
import VayloDiary

IntroTextBase {
    // Once the diary has worked out a baseline, its badge stands beside the estimate.
    property bool calculatedShown: false
    text: calculatedShown
        ? qsTr("Welcome back. Press Continue Diary to fill in a day.\n\n"
               + "Below are your own estimate of your baseline and the one the diary worked out from your days.")
        : qsTr("Welcome back. Press Continue Diary to fill in a day.\n\n"
               + "Below is your own estimate of your baseline. After a week of days, the diary works one out too.")
}
