// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/cell_palette.h"

#include <array>
#include <ostream>

namespace tessaly {

namespace {

// In TPaletteColor order. Grey levels: 219, 168, 92, 243, 35, 118, 61, 141, 190.
constexpr std::array<TPaletteEntry, kPaletteSize> kPalette = {{
    {"light", {236, 218, 180}, TFillPattern::Plain, 'L'},
    {"medium", {190, 164, 130}, TFillPattern::Dots, 'M'},
    {"dark", {130, 80, 50}, TFillPattern::Strokes, 'D'},
    {"white", {245, 243, 235}, TFillPattern::Rings, 'W'},
    {"black", {35, 35, 35}, TFillPattern::Crosses, 'B'},
    {"red", {210, 80, 70}, TFillPattern::Squares, 'R'},
    {"blue", {30, 60, 150}, TFillPattern::Triangles, 'U'},
    {"green", {100, 170, 100}, TFillPattern::Diamonds, 'G'},
    {"yellow", {238, 190, 60}, TFillPattern::Bars, 'Y'},
}};

}  // namespace

// The colour's value is the index, unchecked, so a new colour needs its table row at the same
// position.
const TPaletteEntry& PaletteEntry(TPaletteColor color) { return kPalette[static_cast<std::size_t>(color)]; }

// The weights add up to 1000 and the 500 rounds to nearest. For light: 70564 + 127966 + 20520 +
// 500 = 219550, giving 219.
int GreyLevel(TColor c) { return (299 * c.r + 587 * c.g + 114 * c.b + 500) / 1000; }

std::ostream& operator<<(std::ostream& out, TFillPattern pattern) {
    // Follows the order of TFillPattern, which is not the order in which kPalette uses the
    // patterns.
    static constexpr const char* kNames[] = {"Plain",     "Dots",     "Strokes", "Crosses", "Squares",
                                             "Triangles", "Diamonds", "Rings",   "Bars"};
    return out << kNames[static_cast<int>(pattern)];
}

// Prints, for example, light rgb(236, 218, 180) Plain 'L'.
std::ostream& operator<<(std::ostream& out, const TPaletteEntry& e) {
    return out << e.name << " " << e.rgb << " " << e.pattern << " '" << e.letter << "'";
}

}  // namespace tessaly
