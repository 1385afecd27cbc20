// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tessaly {

// Shows a top-level window with its frame centred on its screen, never above or left of it.
void ShowCentred(QWidget& window);

}  // namespace tessaly
