// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tessaly {

// After any dialog or message box of window closes (its own, Qt's inside them, modal or
// not), the window that had the keyboard is activated again and its focus widget gets the
// focus back. Without a window manager nothing else does, and the keyboard stays dead
// until a click. Call once per window; it stops with the window.
void KeepFocusAcrossDialogs(QWidget& window);

}  // namespace tessaly
