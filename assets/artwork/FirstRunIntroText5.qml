import QtQuick
import VayloDiary

IntroTextBase {
    text: "How many hours do you usually sleep each night?"
}
