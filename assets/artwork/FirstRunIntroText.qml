import QtQuick
import VayloDiary

IntroTextBase {
    text: qsTr("Welcome. This diary helps you see how your activity and your symptoms go together, one day at a time.\n\n"
        + "Setting up takes a few minutes. You choose how long to keep the diary and which symptoms to follow.\n\n"
        + "When you are ready, press Create New Diary.")
}
