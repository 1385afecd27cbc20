// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "render/render_options.h"
#include "formats/fonts.h"

namespace tessaly {

// Status 2 with one line when the options would pour binary PNG onto a terminal.
std::optional<TCliExit> RefuseTerminal(const TRenderOptions& options, bool standardOutputIsTerminal);

// The faces the options' drawing needs.
TFontNeeds TextNeeded(const TRenderOptions& options);

// Draws what the options ask for into their file, whole or not at all, or onto standard
// output. Needs a QGuiApplication. Status 0, or 1 with one line for standard error.
TCliExit WriteBoard(const TRenderOptions& options);

}  // namespace tessaly
