// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "drawing/surface.h"
#include "geometry/board.h"

namespace tessaly {

// What one DrawBoard call fixes for all of its tiles.
struct TDrawContext {
    std::int64_t radius;  // r = D div 2, px
    TTileShape shape;
    bool hintMode;
};

// How a board is inked beyond what its settings choose.
struct TDrawStyle {
    bool plain = false;     // for paper: no field, white tiles, black outlines and hints
    bool touching = false;  // hexagons sized so that neighbours share their edges at the board's pitch

    friend bool operator==(const TDrawStyle&, const TDrawStyle&) = default;
};

// The puzzle's hint for the tile named by letter: the corner tiles of the 19-tile
// board carry their numbers of the solved magic hexagon, every other tile a blank.
const std::string& HintLabel(unsigned char letter);

// Money-green field inside a one-pixel black frame over the whole surface.
void ClearBoard(TDrawingSurface& surface, const TDrawStyle& style = {});

// Clears, then draws every tile of the board in layout order.
void DrawBoard(TDrawingSurface& surface, const TBoardSettings& settings, const TDrawStyle& style = {});

// One tile: filled, outlined and, in hint mode, its hint centred on it by its cell.
void DrawTile(TDrawingSurface& surface, const TDrawContext& context, std::int64_t x, std::int64_t y, int angle,
              unsigned char letter);

}  // namespace tessaly
