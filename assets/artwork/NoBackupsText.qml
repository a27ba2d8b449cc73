import QtQuick
import VayloDiary

IntroTextBase {
    property bool newDevice: false
    text: newDevice
        ? qsTr("There is no backup on this device yet. Put your backup file in the folder Vaylo Diary "
               + "in your documents, then come back here.")
        : qsTr("There is no backup yet. Your diary is backed up by itself once a day, "
               + "or you can press Back up now.")
}
