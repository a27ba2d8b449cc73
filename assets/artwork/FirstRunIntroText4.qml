import QtQuick
import VayloDiary

IntroTextBase {
    text: "Nearly done. Would you like to record each day how your energy was shared between thinking, "
        + "your body, your feelings and time with other people? You can change this later in Settings."
}
