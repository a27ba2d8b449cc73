import QtQuick
import VayloDiary

IntroTextBase {
    text: qsTr("This diary is a tool to help you notice patterns in your days. It does not give medical advice, "
        + "and it cannot tell you what is safe for you to do.\n\n"
        + "Please talk to your doctor or care team before you change how you pace your activity.\n\n"
        + "Everything you record stays on this device. Press the arrow when you are ready.")
}
