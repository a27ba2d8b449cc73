import QtQuick
import VayloDiary

PopupTitleBase {
    text: "Your backup file is saved"
}
