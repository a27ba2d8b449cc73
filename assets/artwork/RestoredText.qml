import QtQuick
import VayloDiary

// Which backup came back; the words come from the screen.
IntroTextBase {
    property string message
    text: message
}
