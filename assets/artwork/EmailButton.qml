import QtQuick
import VayloDiary

// Sends the diary's data by e-mail: an envelope.
ExportButtonBase {
    caption: qsTr("E-mail data")
    RoundedBox { x: 4; y: 4; width: 56; height: 40; radius: 4; color: "transparent"; border.color: Theme.sleep; border.width: 6 }
    Rectangle { x: 4; y: 14; width: 34; height: 6; radius: 3; rotation: 30; color: Theme.sleep }
    Rectangle { x: 26; y: 14; width: 34; height: 6; radius: 3; rotation: -30; color: Theme.sleep }
}
