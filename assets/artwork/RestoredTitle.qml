import QtQuick
import VayloDiary

PopupTitleBase {
    text: "Your backup is restored"
}
