// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "drawing/surface.h"
#include "geometry/board.h"
#include "geometry/cell_style.h"
#include "geometry/game_presets.h"
#include "geometry/general_board.h"

namespace tessaly {

// Cutting files: the edges between neighbouring cells cut through, scored, or left out.
enum class TInnerEdges { Cut, Score, None };

struct TPointMm {
    double x, y;  // mm from the sheet's top-left corner, y downward

    friend bool operator==(const TPointMm&, const TPointMm&) = default;
};

struct TSegmentMm {
    TPointMm a, b;

    friend bool operator==(const TSegmentMm&, const TSegmentMm&) = default;
};

// A closed outline: the last point joins the first.
using TOutlineMm = std::vector<TPointMm>;

// Text to engrave, centred on `centre`: a label, a disc's letter or a glyph piece (UTF-8).
struct TEngraving {
    std::string text;
    TPointMm centre;
    double height;  // mm, of a capital letter

    friend bool operator==(const TEngraving&, const TEngraving&) = default;
};

// A circle: the rim of a disc piece, or a round cell.
struct TRingMm {
    TPointMm centre;
    double radius;  // mm

    friend bool operator==(const TRingMm&, const TRingMm&) = default;
};

// The cells of one shade, or one player's edge strips, as closed outlines on a layer of their
// own, so that a cutter can engrave or paint each in turn.
struct TShadeLayer {
    std::string name;  // "SHADE-LIGHT", "EDGE-RED"
    TColor colour;  // as the board is painted
    std::vector<TOutlineMm> outlines;  // hexagonal cells and edge strips
    std::vector<TRingMm> circles;  // round cells

    friend bool operator==(const TShadeLayer&, const TShadeLayer&) = default;
};

// What a cutter needs for one board: the rim as one closed outline, the edges between cells
// each once (a shared edge a single line) or, for round cells, each cell's circle; the shades;
// and what to engrave: the labels and the start's pieces.
struct TCutSheet {
    double width = 0, height = 0;  // mm; everything lies inside, half a cell from the border
    TOutlineMm rim;
    std::vector<TSegmentMm> inner;  // hexagonal cells
    std::vector<TRingMm> cells;  // round cells
    std::vector<TShadeLayer> shades;  // only where the board has more than one cell shade or marked edges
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
inline constexpr double kMaxKerfMm = 2;

struct TCutOptions {
    double cellMm = 20;  // across the flats (a round cell's diameter); neighbours' centres this far apart
    TLabelPlace labels = TLabelPlace::Outside;
    TTileShape shape = TTileShape::Hexagons;
    double kerfMm = 0;  // the rim moves outwards by half of it

    friend bool operator==(const TCutOptions&, const TCutOptions&) = default;
};

// The cells of the grid alone, without shades or labels, in the orientation given. cellMm must
// be positive and finite and kerfMm within 0..kMaxKerfMm; otherwise the sheet is empty.
TCutSheet CutSheet(const TGrid& grid, TOrientation orientation, const TCutOptions& options);

// The board in its own orientation with its shades, its labels (each cell's name in its centre,
// below the piece on a cell with one, or the line names where its edge labels stand) and each
// piece of its start centred on its cell.
TCutSheet CutSheet(const TGameBoard& board, const TCutOptions& options);

// The rim's and the inner edges' sides as segments, rim first: what a cutter cuts with --inner cut.
std::vector<TSegmentMm> AllEdges(const TCutSheet& sheet);

// The layer names: "SHADE-" or "EDGE-" and the palette colour's name in capitals.
std::string ShadeLayerName(TPaletteColor color);
std::string EdgeLayerName(TPaletteColor color);

std::ostream& operator<<(std::ostream& out, TInnerEdges inner);
std::ostream& operator<<(std::ostream& out, const TPointMm& point);
std::ostream& operator<<(std::ostream& out, const TSegmentMm& segment);
std::ostream& operator<<(std::ostream& out, const TEngraving& engraving);
std::ostream& operator<<(std::ostream& out, const TRingMm& ring);

}  // namespace tessaly
