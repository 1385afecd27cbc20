// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace tessaly {

// Qt wants a runtime folder of the user's own, mode 0700, and warns on standard error at every
// start when XDG_RUNTIME_DIR does not name one. When it is unset or empty, this makes
// "tessaly-runtime-UID" in TMPDIR (or /tmp) and names it there: one kept folder per user, or
// a fresh one of a random name should that be another's, a link or unusable. Call before the
// Qt application exists. The folder named, or nullopt when the variable was set already or no
// folder could be made (Qt then falls back and warns as before).
std::optional<std::string> EnsureRuntimeFolder();

}  // namespace tessaly
