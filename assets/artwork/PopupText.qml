import QtQuick
import VayloDiary

// Says how saving the picture goes; the words come from the screen.
IntroTextBase {
    property string message
    text: message
}
