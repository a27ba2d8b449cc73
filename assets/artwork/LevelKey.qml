import QtQuick
import VayloDiary

// What the colours of the activity grid stand for.
Column {
    spacing: 14
    Accessible.role: Accessible.StaticText
    Accessible.name: "Key: dark blue sleep, light blue rest, green low, yellow medium, red high, grey not recorded"
    KeyEntryBase { text: "Sleep"; mark: Theme.sleep; Accessible.ignored: true }
    KeyEntryBase { text: "Rest"; mark: Theme.rest; Accessible.ignored: true }
    KeyEntryBase { text: "Low"; mark: Theme.low; Accessible.ignored: true }
    KeyEntryBase { text: "Medium"; mark: Theme.medium; Accessible.ignored: true }
    KeyEntryBase { text: "High"; mark: Theme.high; Accessible.ignored: true }
    KeyEntryBase { text: "Not recorded"; mark: Theme.notSet; Accessible.ignored: true }
}
