import QtQuick
import VayloDiary

IntroTextBase {
    text: "Welcome back. Press Continue Diary to fill in a day.\n\n"
        + "Your own estimate of your baseline is shown below. After a week of days, the diary shows the baseline it works out too."
}
