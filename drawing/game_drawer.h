// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "drawing/cell_palette.h"
#include "drawing/clip.h"
#include "drawing/surface.h"
#include "geometry/cell_style.h"
#include "geometry/game_presets.h"
#include "geometry/general_board.h"

namespace tessaly {

// A player's edge strip reaches this far from its edge toward the cell's centre: a strip
// 0.35 cells wide, which a heavy outline does not swallow.
inline constexpr double kEdgeStripReach = 0.7;

struct TGameDrawing {
    std::int32_t diameter = 36;  // px: cells' centres 2 × (D div 2) apart, as LayoutGrid places them
    TLabelPlace labels = TLabelPlace::Outside;
    bool plain = false;  // a white field without the frame, for paper
    TTileShape shape = TTileShape::Hexagons;  // Circles: each cell a disc of radius r instead
    std::int32_t outlinePx = 1;  // a raster's outline; wider ones are ink round and between the cells

    friend bool operator==(const TGameDrawing&, const TGameDrawing&) = default;
};

// Where a cell of LayoutGrid (or one beyond the rim, `along` px along its line) lies on the
// exact lattice of pitch 2r: its lines √3·r apart instead of the layout's whole-px rows, so
// that hexagons of inradius r share their edges.
TPointF GridLatticeCentre(const TGrid& grid, std::int32_t diameter, TOrientation orientation, int width, int height,
                          TAxial cell, std::int64_t along);

// The box the drawing covers, in px from the drawing area's centre (width div 2, height div 2):
// the cells' hexagons (the discs lie inside them) and, with outside labels, a cell's
// width round each label's place.
struct TGameExtent {
    long double left = 0, top = 0, right = 0, bottom = 0;
};
TGameExtent GameBoardExtent(const TGameBoard& board, const TGameDrawing& drawing);

// Clears the surface and draws the board centred on it, in its own orientation:
//  - each cell a hexagon of inradius r (or a disc of radius r) on the exact lattice in its fill colour, with its
//    palette pattern as three small marks near alternate corners;
//  - each edge mark a strip along the inside of that edge, kEdgeStripReach of the way to the
//    centre, in the player's colour, with the colour's pattern mark at its middle;
//  - each piece: a filled disc of radius 0.6 r in its colour, outlined in ink, or its glyph in
//    ink, a light piece's on a white disc ringed in ink;
//  - the labels: each cell's name in it (below the piece, if any), or the line names outside.
// Cells, marks and labels off the board's grid are left out.
void DrawGameBoard(TDrawingSurface& surface, const TGameBoard& board, const TGameDrawing& drawing);

}  // namespace tessaly
