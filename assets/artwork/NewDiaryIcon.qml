import QtQuick
import VayloDiary

// A page with a plus.
IconBase {
    tint: Theme.selected
    RoundedBox { x: 42; y: 30; width: 56; height: 80; radius: 8; color: Theme.surface }
    Rectangle { x: 58; y: 66; width: 24; height: 6; color: Theme.selected }
    Rectangle { x: 67; y: 57; width: 6; height: 24; color: Theme.selected }
}
