// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "version/version.h"

namespace tessaly {

// The program's id on the desktop: its desktop entry without ".desktop", its icon's
// name and its AppStream id.
inline constexpr char kDesktopId[] = "io.github.tessaly.Tessaly";

// What --version prints: the name and version, the copyright and the licence.
QString AboutText();

// Gives the running program its names, its version, its desktop entry and its window icon
// (48 and 256 px). Call once the QApplication exists and before any window is shown.
void SetAppIdentity();

}  // namespace tessaly
