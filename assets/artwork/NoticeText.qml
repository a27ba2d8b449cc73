import QtQuick
import VayloDiary

// Tells the user what the app did for them; the words come from the code.
IntroTextBase {
    property string message
    text: message
}
