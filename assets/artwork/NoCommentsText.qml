import QtQuick
import VayloDiary

// Said in the comments report while no day has a comment.
IntroTextBase {
    width: 1300
    text: qsTr("You have not written a comment on any day yet. Comments you write when you record a day appear here by date.")
}
