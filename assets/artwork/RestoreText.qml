import QtQuick
import VayloDiary

// Which backup would come back and what it holds; the words come from the screen.
IntroTextBase {
    property string message
    text: message
}
