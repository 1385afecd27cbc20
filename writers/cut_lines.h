// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "geometry/board.h"
#include "geometry/cell_style.h"
#include "geometry/game_presets.h"
#include "geometry/general_board.h"

namespace tessaly {

struct TPointMm {
    double x, y;  // mm from the sheet's top-left corner, y downward

    friend bool operator==(const TPointMm&, const TPointMm&) = default;
};

struct TSegmentMm {
    TPointMm a, b;

    friend bool operator==(const TSegmentMm&, const TSegmentMm&) = default;
};

// Text to engrave, centred on `centre`: a label, a disc's letter or a glyph piece (UTF-8).
struct TEngraving {
    std::string text;
    TPointMm centre;
    double height;  // mm, of a capital letter

    friend bool operator==(const TEngraving&, const TEngraving&) = default;
};

// A circle to engrave: the rim of a disc piece.
struct TRingMm {
    TPointMm centre;
    double radius;  // mm

    friend bool operator==(const TRingMm&, const TRingMm&) = default;
};

// What a cutter needs for one board: each distinct cell edge once (GridEdgeCount of them, a
// shared edge a single cut), and what to engrave: the labels and the start's pieces.
struct TCutSheet {
    double width = 0, height = 0;  // mm; every cut and label lies inside, half a cell from the border
    std::vector<TSegmentMm> cuts;
    std::vector<TEngraving> engravings;
    std::vector<TRingMm> rings;

    friend bool operator==(const TCutSheet&, const TCutSheet&) = default;
};

inline constexpr double kInsideLabelHeight = 0.25;  // of the cell size
inline constexpr double kOutsideLabelHeight = 0.35;  // of the cell size
// A disc piece engraves as a ring the size the drawing gives its disc with its colour's palette
// letter inside, so that the players still differ where the engraving has one colour; a glyph
// piece as its glyph, whose shapes tell the sides apart (U+2654 white king, U+265A black).
inline constexpr double kPieceRadius = 0.3;  // of the cell size
inline constexpr double kPieceLetterHeight = 0.18;  // of the cell size
inline constexpr double kGlyphHeight = 0.45;  // of the cell size: a font 0.625 cells high
// An inside label on a cell with a piece: smaller, below the piece and clear of its ring.
inline constexpr double kLabelUnderPieceHeight = 0.14;  // of the cell size
inline constexpr double kLabelUnderPieceDrop = 0.39;  // of the cell size, from the cell's centre

// Cells cellMm across their flats (neighbours' centres cellMm apart) on the exact lattice, in
// the orientation given. cellMm must be positive and finite; otherwise the sheet is empty.
TCutSheet CutSheet(const TGrid& grid, TOrientation orientation, double cellMm);

// The board's cells, in its own orientation, with its labels: each cell's name in its centre
// (Inside; below the piece on a cell with one), or the line names where its edge labels stand
// (Outside); and each piece of its start centred on its cell.
TCutSheet CutSheet(const TGameBoard& board, double cellMm, TLabelPlace labels);

std::ostream& operator<<(std::ostream& out, const TPointMm& point);
std::ostream& operator<<(std::ostream& out, const TSegmentMm& segment);
std::ostream& operator<<(std::ostream& out, const TEngraving& engraving);
std::ostream& operator<<(std::ostream& out, const TRingMm& ring);

}  // namespace tessaly
