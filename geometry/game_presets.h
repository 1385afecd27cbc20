// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/board.h"
#include "geometry/cell_style.h"
#include "geometry/general_board.h"

namespace tessaly {

// A board ready to draw: its cells, how the game names them and, with a start, its pieces.
struct TGameBoard {
    std::string name;  // as looked up, e.g. "abalone", "side:7"
    std::string start;
    TGrid grid;
    TOrientation orientation = TOrientation::LongRow;  // as the game is usually drawn
    std::vector<TCellStyle> cells;  // GridCells(grid) order
    std::vector<TEdgeLabel> edgeLabels;
    std::vector<TEdgeMark> edgeMarks;  // the players' sides, where the game has them

    const TCellStyle* Find(TAxial cell) const;
    const TCellStyle* Find(std::string_view label) const;
    int PieceCount(TPaletteColor color) const;

    friend bool operator==(const TGameBoard&, const TGameBoard&) = default;
};

// The board, or a one-line reason why there is none.
struct TBoardLookup {
    std::optional<TGameBoard> board;
    std::string error;
};

// Named presets: "abalone", "glinski", "havannah8", "havannah10", "hex11", "hex13", "hex19";
// and "side:N" (a hexagon of side N) and "rhombus:NxM", N and M within 1..40. An empty start
// is the preset's first: "standard" where the game has one, else "empty".
TBoardLookup FindGameBoard(std::string_view name, std::string_view start = {});

// The named presets, in the order above, for menus.
const std::vector<std::string>& GamePresetNames();

// The starts FindGameBoard accepts for a name ("empty" alone for those without pieces); none
// for names it does not know.
std::vector<std::string> GameBoardStarts(std::string_view name);

// The name of column or row i (0-based) in letters, as spreadsheets count: a..z, aa, ab, ...
std::string LetterName(int index, bool upper);

std::ostream& operator<<(std::ostream& out, const TGameBoard& board);

}  // namespace tessaly
