#pragma once

// What assistive technology is told of a control's place and size. Qt Quick tells an item's
// position on screen but its size before any scale of its parents; the design screen is scaled
// to the window, so every box would be told at design size. Once installed, every item's box is
// the one drawn on screen, scale included, at any window size.
// Built on Qt Quick's own accessible item (private API): on a Qt release other than the one it was
// written for (QtPrivateVersion.h), nothing is installed and Qt Quick's own boxes are told.

namespace vaylo {

// Installs the accessible interface of the app's items (it is asked before Qt Quick's own). Call it
// before the window's items are made: an item keeps the interface it was first given. Calling it
// again does nothing. Whether the drawn boxes are told.
bool installDrawnAccessibleBoxes();

} // namespace vaylo
