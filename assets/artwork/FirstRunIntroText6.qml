import QtQuick
import VayloDiary

IntroTextBase {
    text: qsTr("Your estimated baseline: how much of a healthy person's daily activity can you manage now "
        + "without feeling worse afterwards? Slide the ball to your best guess and let go.")
}
