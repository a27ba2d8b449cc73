import QtQuick
import VayloDiary

IntroTextBase {
    text: qsTr("This erases this diary and every day recorded in it. It cannot be undone, "
        + "and it will not be in the archive.\n\n"
        + "Press Delete diary to erase it and set up a new diary, or Keep diary to leave everything as it is.")
}
