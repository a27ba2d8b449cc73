#pragma once

class QQuickWindow;

namespace vaylo {

// Has the window's next frame painted whole, as when the window is first shown, rather than only
// where it changed. A new screen changes most of the window: Qt's software renderer would work out
// the changed area from every item that went and came, and paint each item through that patchwork,
// which costs more than painting the whole window at once. Other renderers paint every frame
// whole already; for them this does nothing.
void repaintWholeAtNextFrame(QQuickWindow &window);

} // namespace vaylo
