import QtQuick
import VayloDiary

// Saves a picture of the screen to the photo library: an arrow down into a tray.
ExportButtonBase {
    caption: qsTr("Save picture")
    RoundedBox { x: 27; y: 0; width: 10; height: 30; radius: 4; color: Theme.sleep }
    Rectangle { x: 16; y: 16; width: 22; height: 8; radius: 4; rotation: 45; color: Theme.sleep }
    Rectangle { x: 26; y: 16; width: 22; height: 8; radius: 4; rotation: -45; color: Theme.sleep }
    RoundedBox { x: 6; y: 38; width: 52; height: 8; radius: 4; color: Theme.sleep }
}
