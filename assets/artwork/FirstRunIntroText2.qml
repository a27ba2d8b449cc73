import QtQuick
import VayloDiary

IntroTextBase {
    text: "How many weeks would you like to keep this diary?"
}
