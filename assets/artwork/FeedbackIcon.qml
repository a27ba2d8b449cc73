import QtQuick
import VayloDiary

// A speech bubble.
IconBase {
    tint: Theme.sleep
    RoundedBox { x: 30; y: 36; width: 80; height: 54; radius: 16; color: Theme.surface }
    Rectangle { x: 46; y: 82; width: 18; height: 18; rotation: 45; color: Theme.surface }
}
