import QtQuick
import VayloDiary

ActivityButtonBase {
    label: "High"
    levelColor: Theme.high
}
