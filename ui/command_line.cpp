// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/command_line.h"

namespace tessaly {

std::optional<int> HandleCommandLine() { return std::nullopt; }

}  // namespace tessaly
