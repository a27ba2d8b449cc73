import QtQuick
import VayloDiary

// One half-hour of the day, in the colour of its level ("default": not set yet).
RoundedBox {
    id: root
    property string accessibleName
    signal pressed

    width: 116
    height: width
    radius: width / 2
    state: "default"
    color: Theme.notSet
    border.color: Theme.frame
    border.width: 2

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: root.pressed()

    states: [
        State { name: "default"; PropertyChanges { target: root; color: Theme.notSet } },
        State { name: "sleep"; PropertyChanges { target: root; color: Theme.sleep } },
        State { name: "rest"; PropertyChanges { target: root; color: Theme.rest } },
        State { name: "low"; PropertyChanges { target: root; color: Theme.low } },
        State { name: "medium"; PropertyChanges { target: root; color: Theme.medium } },
        State { name: "high"; PropertyChanges { target: root; color: Theme.high } }
    ]
}
