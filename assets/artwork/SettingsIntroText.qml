import QtQuick
import VayloDiary

IntroTextBase {
    text: qsTr("Here you can change how your diary works: your energy domains, low light, the evening reminder, "
        + "the language, the name on your reports and your estimated baseline. Press Save to keep a change "
        + "to your energy domains or your baseline; the others are kept at once.")
}
