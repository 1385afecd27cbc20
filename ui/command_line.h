// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace tessaly {

// The program's own options (--help, --version, anything unknown), read after Qt has taken
// its own: the exit status when the program is to end without a window.
std::optional<int> HandleCommandLine();

}  // namespace tessaly
