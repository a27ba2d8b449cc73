import QtQuick
import VayloDiary

IntroTextBase {
    text: qsTr("Here you can change how your diary works: whether you record your energy domains, "
        + "whether the screens are in low light, and your estimated baseline. Press Save to keep your changes.")
}
