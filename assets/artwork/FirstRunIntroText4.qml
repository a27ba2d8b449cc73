import QtQuick
import VayloDiary

IntroTextBase {
    text: qsTr("Nearly done. Would you like to record each day how your energy went on thinking, "
        + "your body, your feelings and other people? You can change this later in Settings.")
}
