import QtQuick
import VayloDiary

IntroTextBase {
    text: "Which symptoms would you like to follow? Exhaustion and PENE are always part of your diary. "
        + "Choose at least one more from the list. To add up to eight of your own, press Own Symptoms."
}
