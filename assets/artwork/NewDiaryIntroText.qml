import QtQuick
import VayloDiary

IntroTextBase {
    text: qsTr("Here you can end this diary and begin a new one.\n\n"
        + "New Diary keeps everything you have recorded. This diary moves to the archive, "
        + "where you can still see all of its reports.\n\n"
        + "Delete Diary erases this diary and every day in it, then begins a new one. "
        + "You will be asked first.")
}
