import QtQuick
import VayloDiary

ActivityButtonBase {
    label: "Low"
    levelColor: Theme.low
}
