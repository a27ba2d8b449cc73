import QtQuick
import VayloDiary

IntroTextBase {
    text: qsTr("Your e-mail app will open with everything you have recorded in this diary in the message, "
        + "as comma-separated text that a spreadsheet can read.\n\n"
        + "You choose who to send it to, for example your doctor. Press the arrow to go on.")
}
