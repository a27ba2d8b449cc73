import QtQuick
import VayloDiary

ActivityButtonBase {
    label: "Medium"
    levelColor: Theme.medium
}
