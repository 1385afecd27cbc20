// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tessaly {

// The program's id on the desktop: its desktop entry without ".desktop", its icon's
// name and its AppStream id.
inline constexpr char kDesktopId[] = "io.github.tessaly.Tessaly";

// Gives the running program its names, its desktop entry and its window icon (48 and
// 256 px). Call once the QApplication exists and before any window is shown.
void SetAppIdentity();

}  // namespace tessaly
