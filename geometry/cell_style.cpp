// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/cell_style.h"

#include <ostream>

namespace tessaly {

// Writes the palette, pieces, cell styles, edge labels, edge marks and label places as short
// readable text. The operators build on one another: a cell style prints its piece, which prints
// its color. Enum names are looked up by numeric value without a range check, so each table must
// keep its enum's order and length.
std::ostream& operator<<(std::ostream& out, TPaletteColor color) {
    static constexpr const char* kNames[] = {"Light", "Medium", "Dark",  "White", "Black",
                                             "Red",   "Blue",   "Green", "Yellow"};
    return out << kNames[static_cast<int>(color)];
}

std::ostream& operator<<(std::ostream& out, const TPiece& p) {
    out << p.color;
    // An empty glyph means a plain disc: "Red disc", against "Red 'K'" for a piece with glyph K.
    return p.glyph.empty() ? out << " disc" : out << " '" << p.glyph << "'";
}

std::ostream& operator<<(std::ostream& out, const TCellStyle& s) {
    out << s.cell << " " << s.fill << " \"" << s.label << "\"";
    if (s.piece) out << " " << *s.piece;
    return out;
}

std::ostream& operator<<(std::ostream& out, const TEdgeLabel& l) {
    return out << "\"" << l.text << "\" beside " << l.cell << " toward " << l.direction;
}

std::ostream& operator<<(std::ostream& out, const TEdgeMark& m) {
    return out << m.color << " on " << m.cell << " edge " << m.direction;
}

std::ostream& operator<<(std::ostream& out, TLabelPlace place) {
    static constexpr const char* kNames[] = {"None", "Inside", "Outside"};
    return out << kNames[static_cast<int>(place)];
}

}  // namespace tessaly
