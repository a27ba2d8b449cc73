import QtQuick
import VayloDiary

// A lower-case i.
IconBase {
    tint: Theme.sleep
    RoundedBox { x: 62; y: 30; width: 16; height: 16; radius: 8; color: Theme.surface }
    RoundedBox { x: 62; y: 56; width: 16; height: 54; radius: 6; color: Theme.surface }
}
