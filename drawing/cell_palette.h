// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string_view>

#include "drawing/surface.h"
#include "geometry/cell_style.h"

namespace tessaly {

// Small marks drawn over a fill so that it still reads where colour is not seen (grey-scale
// prints, colour-blind readers): none, or one shape repeated near a cell's corners.
enum class TFillPattern { Plain, Dots, Strokes, Crosses, Squares, Triangles, Diamonds, Rings, Bars };

// How a palette colour is inked: a name, an RGB that presses reproduce (no channel at the
// screen-only extremes, no fully saturated primary), its own pattern and letter; all nine
// grey levels lie at least kMinGreyStep apart.
struct TPaletteEntry {
    std::string_view name;
    TColor rgb;
    TFillPattern pattern;
    char letter;

    friend bool operator==(const TPaletteEntry&, const TPaletteEntry&) = default;
};

inline constexpr int kMinGreyStep = 20;  // grey levels, of 0..255

const TPaletteEntry& PaletteEntry(TPaletteColor color);

// Rec. 601 luma, 0.299 R + 0.587 G + 0.114 B, rounded: the grey a grey-scale print gives a colour.
int GreyLevel(TColor color);

std::ostream& operator<<(std::ostream& out, TFillPattern pattern);
std::ostream& operator<<(std::ostream& out, const TPaletteEntry& entry);

}  // namespace tessaly
