import QtQuick
import VayloDiary

IntroTextBase {
    text: "Welcome back. Press Continue Diary to fill in a day.\n\n"
        + "Below is your own estimate of your baseline. After a week of days, the diary works one out too."
}
