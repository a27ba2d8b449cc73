import QtQuick
import VayloDiary

// The logo at the size of a narrow page's heading.
Item {
    id: root
    property alias logoName: logo.objectName
    implicitWidth: logo.width * logo.scale
    implicitHeight: logo.height * logo.scale
    Logo {
        id: logo
        objectName: "logo"
        scale: 0.4
        transformOrigin: Item.TopLeft
    }
}
