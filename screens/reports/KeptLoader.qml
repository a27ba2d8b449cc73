import QtQuick
import VayloDiary

// Builds its item the first time it is wanted and then keeps it, hidden while it is not wanted,
// so that showing a report again builds nothing: it only draws.
Loader {
    property bool wanted: false
    visible: wanted
    active: false
    onWantedChanged: if (wanted) active = true
    Component.onCompleted: if (wanted) active = true
}
