import QtQuick
import VayloDiary

// Where the backup file is, in full; a long path breaks anywhere rather than run off the frame.
IntroTextBase {
    property string message
    text: message
    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
}
