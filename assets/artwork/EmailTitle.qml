import QtQuick
import VayloDiary

PopupTitleBase {
    text: "Send your data by e-mail"
}
