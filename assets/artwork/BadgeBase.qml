import QtQuick
import VayloDiary

// A baseline badge: a title, a percentage, and a ring of ten marks, one per tenth of full
// activity. Its named states "zero" to "oneHundred" fill the marks; the text is set by code.
// A pressable badge is a button (the calculated one opens its explanation).
// Drawn whole, the title stands in the disc under the figure; with `titleBelow` the disc is
// `discSize` across at the badge's top and the title stands under it, across the badge's width,
// so that a small badge still sets its title at a readable size.
Item {
    id: root
    property alias title: titleText.text
    property alias percent: percentText.text
    property color accent: Theme.low
    readonly property int filled: Math.max(0, fills.indexOf(state))
    property bool pressable: false
    signal pressed

    property bool titleBelow: false
    property real discSize: width
    // Sizes in the narrow layouts follow the layout's type scale; the design's are its units.
    readonly property bool narrowType: WindowClass.narrow
    property real figureSize: narrowType ? Theme.typeHeadline : Theme.bigNumberSize
    property real titleSize: narrowType ? Theme.typeSecondary : Theme.badgeTitleSize
    readonly property real titleGap: narrowType ? Theme.space2 : 16
    readonly property real unit: discSize / 420

    // With the title below: the height the title takes under the disc, whatever the disc's size.
    readonly property real titleRoom: titleBelow ? Math.ceil(titleGap + titleText.contentHeight) : 0

    width: 420
    height: titleBelow ? discSize + titleRoom : 420
    Accessible.role: pressable ? Accessible.Button : Accessible.StaticText
    Accessible.name: titleText.text + " " + percentText.text
    Accessible.onPressAction: if (root.pressable) root.pressed()

    RoundedBox {
        id: disc
        x: Math.round((root.width - width) / 2)
        width: root.discSize
        height: root.discSize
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
        anchors.fill: disc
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
        anchors.centerIn: disc
        anchors.verticalCenterOffset: root.titleBelow ? 0 : -30 * root.unit
        text: "--"
        font.family: Theme.fontFamily
        font.pixelSize: root.figureSize
        font.weight: Font.Bold
        color: Theme.text
        Accessible.ignored: true
    }
    Text {
        id: titleText
        objectName: "titleText"
        x: Math.round((root.width - width) / 2)
        y: root.titleBelow ? disc.height + root.titleGap : percentText.y + percentText.height
        width: root.titleBelow ? root.width : root.width - 170 * root.unit
        horizontalAlignment: Text.AlignHCenter
        wrapMode: root.titleBelow ? Text.Wrap : Text.WordWrap
        font.family: Theme.fontFamily
        font.pixelSize: root.titleSize
        color: Theme.mutedText
        Accessible.ignored: true
    }

    // The named state fills the marks: "zero" none, "ten" one, up to "oneHundred" all ten. It is
    // a name, not a set of State objects: the marks are the only thing it changes.
    readonly property var fills: ["zero", "ten", "twenty", "thirty", "fourty", "fifty", "sixty", "seventy",
                                  "eighty", "ninety", "oneHundred"]
}
