import QtQuick
import VayloDiary

ActivityButtonBase {
    label: "Sleep"
    levelColor: Theme.sleep
}
