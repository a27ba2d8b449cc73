import QtQuick
import VayloDiary

// A baseline badge: a title, a percentage, and a ring of ten marks, one per tenth of full
// activity. Its named states "zero" to "oneHundred" fill the marks; the text is set by code.
// A pressable badge is a button (the calculated one opens its explanation).
Item {
    id: root
    property alias title: titleText.text
    property alias percent: percentText.text
    property color accent: Theme.low
    readonly property int filled: Math.max(0, fills.indexOf(state))
    property bool pressable: false
    signal pressed

    width: 420
    height: 420
    // Sizes in the narrow layouts follow the badge's width; the design's are its units.
    readonly property bool narrowType: WindowClass.narrow
    readonly property real unit: width / 420
    Accessible.role: pressable ? Accessible.Button : Accessible.StaticText
    Accessible.name: titleText.text + " " + percentText.text
    Accessible.onPressAction: if (root.pressable) root.pressed()

    RoundedBox {
        id: disc
        anchors.fill: parent
        radius: width / 2
        color: badgeArea.pressed ? Theme.yellowPressed : Theme.surface
        border.color: root.pressable ? Theme.frame : Theme.line
        border.width: root.narrowType ? 2 : 4
    }
    MouseArea {
        id: badgeArea
        anchors.fill: parent
        enabled: root.pressable
        onClicked: root.pressed()
    }

    BadgeMarks {
        anchors.fill: parent
        count: 10
        filled: root.filled
        markSize: 32 * root.unit
        inset: 36 * root.unit
        markColor: root.accent
        emptyColor: Theme.notSet
        edgeColor: Theme.frame
        edgeWidth: 1
    }

    Text {
        id: percentText
        objectName: "percentText"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -30 * root.unit
        text: "--"
        font.family: Theme.fontFamily
        font.pixelSize: root.narrowType ? Theme.typeHeadline : Theme.bigNumberSize
        font.weight: Font.Bold
        color: Theme.text
        Accessible.ignored: true
    }
    Text {
        id: titleText
        objectName: "titleText"
        anchors.top: percentText.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width - 170 * root.unit
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.family: Theme.fontFamily
        font.pixelSize: root.narrowType ? Theme.typeSecondary : Theme.badgeTitleSize
        color: Theme.mutedText
        Accessible.ignored: true
    }

    // The named state fills the marks: "zero" none, "ten" one, up to "oneHundred" all ten. It is
    // a name, not a set of State objects: the marks are the only thing it changes.
    readonly property var fills: ["zero", "ten", "twenty", "thirty", "fourty", "fifty", "sixty", "seventy",
                                  "eighty", "ninety", "oneHundred"]
}
