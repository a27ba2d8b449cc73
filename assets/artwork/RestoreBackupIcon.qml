import QtQuick
import VayloDiary

// A page with an arrow turning back: the diary coming back from a backup.
IconBase {
    tint: Theme.selected
    RoundedBox { x: 42; y: 30; width: 56; height: 80; radius: 8; color: Theme.surface }
    // The arrow: a shaft and a head pointing left, into the page.
    RoundedBox { x: 56; y: 66; width: 30; height: 8; radius: 3; color: Theme.selected }
    Rectangle { x: 54; y: 58; width: 16; height: 8; radius: 3; rotation: -45; color: Theme.selected }
    Rectangle { x: 54; y: 74; width: 16; height: 8; radius: 3; rotation: 45; color: Theme.selected }
}
