// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "drawing/surface.h"
#include "geometry/board.h"

namespace tessaly {

// How a board is inked beyond what its settings choose.
struct TDrawStyle {
    bool plain = false;  // for paper: no field, white tiles, black outlines and hints
    bool touching = false;  // hexagons sized so that neighbours share their edges at the board's pitch

    friend bool operator==(const TDrawStyle&, const TDrawStyle&) = default;
};

// What one DrawBoard call fixes for all of its tiles.
struct TDrawContext {
    std::int64_t radius;  // r = D div 2, px
    TTileShape shape;
    bool hintMode;
    TDrawStyle style = {};
};

// The puzzle's hint for the tile named by letter: the corner tiles of the 19-tile
// board carry their numbers of the solved magic hexagon, every other tile a blank.
const std::string& HintLabel(unsigned char letter);

// Money-green field inside a one-pixel black frame over the whole surface; plain: white, unframed.
void ClearBoard(TDrawingSurface& surface, const TDrawStyle& style = {});

// Clears, then draws every tile of the board in layout order.
void DrawBoard(TDrawingSurface& surface, const TBoardSettings& settings, const TDrawStyle& style = {});

// One tile: filled, outlined and, in hint mode, its hint centred on it by its cell.
void DrawTile(TDrawingSurface& surface, const TDrawContext& context, std::int64_t x, std::int64_t y, int angle,
              unsigned char letter);

// The hexagon of inradius |r| around (cx, cy), first vertex at angle degrees, clockwise on
// screen: neighbours 2r apart share an edge.
TPolygonF TouchingHexagon(TPointF centre, std::int64_t r, int angle);

// Where the tile would lie on the regular lattice of pitch 2r that LayoutBoard rounds: its
// line pairs sit √3·r apart exactly instead of trunc(0.866·2r) whole px.
TPointF LatticeCentre(const TBoardSettings& settings, int width, int height, const TTilePlacement& tile);

}  // namespace tessaly
