// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMenu;
class QWidget;

namespace tessaly {

// Any dialog or message box of window (its own, Qt's inside them, modal or not) is
// activated when shown, and once it closes the window under it is activated again and its
// focus widget gets the focus back. Without a window manager nothing else does, and the
// keyboard stays dead until a click. Call once per window; it stops with the window.
void KeepFocusAcrossDialogs(QWidget& window);

// Once `menu`, a popup of window's, closes, the window is activated again and its focus widget
// gets the focus back, also where the platform activates the popup as a window of its own after
// it has closed (offscreen, X servers without a window manager).
void KeepFocusAcrossMenu(QMenu& menu, QWidget& window);

}  // namespace tessaly
