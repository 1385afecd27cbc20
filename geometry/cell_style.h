// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <iosfwd>
#include <optional>
#include <string>

#include "geometry/general_board.h"

namespace tessaly {

// The fills a game board is painted in: three cell shades and six player colours. What each
// looks like (RGB, grey level, pattern, letter) is the drawing layer's palette.
enum class TPaletteColor { Light, Medium, Dark, White, Black, Red, Blue, Green, Yellow };

inline constexpr int kPaletteSize = 9;
inline constexpr std::array<TPaletteColor, 6> kPlayerColors = {TPaletteColor::White, TPaletteColor::Black,
                                                               TPaletteColor::Red,   TPaletteColor::Blue,
                                                               TPaletteColor::Green, TPaletteColor::Yellow};

// A piece on a cell: a disc in its colour, or a glyph (UTF-8, e.g. a chess piece U+2654..U+265F)
// drawn in its colour.
struct TPiece {
    TPaletteColor color;
    std::string glyph;  // empty: a disc

    friend bool operator==(const TPiece&, const TPiece&) = default;
};

struct TCellStyle {
    TAxial cell;
    TPaletteColor fill = TPaletteColor::Light;
    std::string label;  // the cell's name as its game writes it, e.g. "E5", "f6"
    std::optional<TPiece> piece;

    friend bool operator==(const TCellStyle&, const TCellStyle&) = default;
};

// A coordinate written outside the board: beside `cell`, where its neighbour in `direction`
// (kAxialDirections) would lie; no cell of the board lies there.
struct TEdgeLabel {
    std::string text;
    TAxial cell;
    int direction;

    friend bool operator==(const TEdgeLabel&, const TEdgeLabel&) = default;
};

// A boundary edge of a cell painted in a player's colour, as Hex marks the sides each player joins.
struct TEdgeMark {
    TAxial cell;
    int direction;
    TPaletteColor color;

    friend bool operator==(const TEdgeMark&, const TEdgeMark&) = default;
};

// Where a drawing writes the coordinates: not at all, each cell's name in it, or the row and
// column names around the board.
enum class TLabelPlace { None, Inside, Outside };

std::ostream& operator<<(std::ostream& out, TPaletteColor color);
std::ostream& operator<<(std::ostream& out, const TPiece& piece);
std::ostream& operator<<(std::ostream& out, const TCellStyle& style);
std::ostream& operator<<(std::ostream& out, const TEdgeLabel& label);
std::ostream& operator<<(std::ostream& out, const TEdgeMark& mark);
std::ostream& operator<<(std::ostream& out, TLabelPlace place);

}  // namespace tessaly
