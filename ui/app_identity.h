// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <memory>

class QSettings;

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

// The folder of the program's remembered settings and kept games: $XDG_CONFIG_HOME/Tessaly
// (~/.config by default).
QString SettingsFolder();

enum class TSettingsAccess {
    Read,
    Write,  // also waits, a bounded time, for another program's write to end
};
inline constexpr int kSettingsLockWaitMs = 250;  // ms a write waits for another program's

// The program's remembered settings, the one place every window takes them from:
// organisation "Tessaly", application "tessaly", so SettingsFolder()/tessaly.conf. Null when that
// file or its lock file beside it is there but is not a regular file (QSettings would block for
// good opening a FIFO, or spin on a directory), or, for Write, when another program held the
// lock for all of kSettingsLockWaitMs: then nothing is remembered this time.
std::unique_ptr<QSettings> OpenSettings(TSettingsAccess access = TSettingsAccess::Read);

}  // namespace tessaly
