import QtQuick
import VayloDiary

// Says what was not saved or read, and what to do; the words come from the screen.
IntroTextBase {
    property string message
    text: message
}
