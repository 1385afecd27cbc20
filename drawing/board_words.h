// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "geometry/board.h"

namespace tessaly {

// The hint numbers a puzzle sheet shows, read clockwise on the page from tile A; none
// outside hint mode. The order holds for every diameter: a half turn keeps it, and tiles
// of no size are read as the board would lie.
std::vector<std::string> HintsClockwise(const TBoardSettings& settings);

// What the drawing area shows, for a screen reader to put into words (language/board_words_tr.h).
struct TBoardFacts {
    int tiles = 0;
    TTileShape shape = TTileShape::Circles;
    std::int64_t diameter = 0;  // px, as the command had it
    std::int64_t across = 0;  // px, as drawn: 2 × |D div 2|
    TOrientation orientation = TOrientation::LongRow;
    bool turned = false;  // a negative diameter: half a turn about the centre
    bool puzzle = false;
    std::vector<std::string> hints;  // clockwise from tile A, on a puzzle sheet

    bool operator==(const TBoardFacts&) const = default;
};
std::ostream& operator<<(std::ostream& out, const TBoardFacts& facts);

// nullopt is the empty field.
std::optional<TBoardFacts> BoardFacts(const std::optional<TBoardSettings>& settings);

// One line for the clipboard's text: "Tessaly: 19 round tiles, 36 px, long row".
std::string BoardLine(const std::optional<TBoardSettings>& settings);

}  // namespace tessaly
