// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "geometry/board.h"

namespace tessaly {

// The hint numbers a puzzle sheet shows, read clockwise on the page from tile A; none
// outside hint mode. The order holds for every diameter: a half turn keeps it, and tiles
// of no size are read as the board would lie.
std::vector<std::string> HintsClockwise(const TBoardSettings& settings);

// What the drawing area shows, for a screen reader: "19 round tiles, 36 pixels across,
// long row"; the diameter as the command had it and how it was drawn where the two differ.
// nullopt is the empty field.
std::string SpokenBoard(const std::optional<TBoardSettings>& settings);

// One line for the clipboard's text: "Tessaly: 19 round tiles, 36 px, long row".
std::string BoardLine(const std::optional<TBoardSettings>& settings);

}  // namespace tessaly
