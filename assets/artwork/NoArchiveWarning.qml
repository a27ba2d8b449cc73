import QtQuick
import VayloDiary

IntroTextBase {
    text: qsTr("There is no archived diary yet.\n\n"
        + "When you begin a new diary, the one you have now moves here, "
        + "and you can still see all of its reports.")
}
