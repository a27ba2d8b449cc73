import QtQuick
import VayloDiary

// The bar behind the menu button and its items.
Rectangle {
    color: Theme.menuBar
    Accessible.ignored: true
    MouseArea { anchors.fill: parent }   // the bar itself is not a control
}
