import QtQuick
import VayloDiary

// Makes the clinic report, a document to print or send: a page with lines of text.
ExportButtonBase {
    caption: qsTr("Clinic report")
    RoundedBox { x: 12; y: 0; width: 40; height: 48; radius: 4; color: "transparent"; border.color: Theme.sleep; border.width: 5 }
    RoundedBox { x: 20; y: 12; width: 24; height: 5; radius: 2; color: Theme.sleep }
    RoundedBox { x: 20; y: 22; width: 24; height: 5; radius: 2; color: Theme.sleep }
    RoundedBox { x: 20; y: 32; width: 16; height: 5; radius: 2; color: Theme.sleep }
}
