import QtQuick
import VayloDiary

ActivityButtonBase {
    label: "Rest"
    levelColor: Theme.rest
}
