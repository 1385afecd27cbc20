// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/board.h"

#include <cassert>
#include <ostream>

#include "geometry/extended.h"

namespace tessaly {

// Computes the tile centres of a hexagonal board and prints the board's value types as text.
// LayoutBoard starts with the long line through the centre, then adds pairs of ever shorter lines
// on both sides of it; that order is the drawing order and sets the letters. Without asserts, a
// size out of range gives an empty list.
std::vector<TTilePlacement> LayoutBoard(const TBoardSettings& settings, int width, int height) {
    assert(settings.sizeIndex >= 0 && settings.sizeIndex < kSizeCount && "sizeIndex must lie in 0..5");
    if (settings.sizeIndex < 0 || settings.sizeIndex >= kSizeCount) return {};

    const std::int64_t r = TileRadius(settings.diameter);
    // Twice the truncated radius, not the diameter: 37 gives r = 18 and d = 36, so spacing matches
    // the radius.
    const std::int64_t d = 2 * r;
    const int longLine = 2 * settings.sizeIndex + 1;
    const int sides = longLine / 2;
    const bool longRow = settings.orientation == TOrientation::LongRow;
    const int angle = longRow ? 30 : 0;
    // Along the lines and across them; the long column is the long row with the axes exchanged.
    const std::int64_t centreAlong = longRow ? width / 2 : height / 2;
    const std::int64_t centreAcross = longRow ? height / 2 : width / 2;

    std::vector<TTilePlacement> tiles;
    tiles.reserve(static_cast<std::size_t>(TileCount(settings.sizeIndex)));
    int n = 0;
    auto place = [&](std::int64_t along, std::int64_t across) {
        // The largest board ends at 65 + 90 = 155, which needs the unsigned type.
        const auto letter = static_cast<unsigned char>('A' + n++);
        tiles.push_back(longRow ? TTilePlacement{along, across, angle, letter}
                                : TTilePlacement{across, along, angle, letter});
    };

    const std::int64_t start = centreAlong - sides * d;
    for (int pair = 0; pair <= sides; ++pair) {
        // Each line is one tile shorter, so it starts half a tile further in. Size 2 with D 36
        // around 200 starts at 128, 146 and 164, with 5, 4 and 3 tiles.
        std::int64_t along = start + pair * r;
        const std::int64_t offset = LineOffset(pair, d);  // line pair `pair` from the long line
        for (int t = 0; t < longLine - pair; ++t) {
            place(along, centreAcross - offset);
            // The long line is its own mirror image, so it is placed once.
            if (pair > 0) place(along, centreAcross + offset);
            along += d;
        }
    }
    return tiles;
}

std::ostream& operator<<(std::ostream& out, TTileShape shape) {
    return out << (shape == TTileShape::Circles ? "Circles" : "Hexagons");
}

std::ostream& operator<<(std::ostream& out, TOrientation orientation) {
    return out << (orientation == TOrientation::LongRow ? "LongRow" : "LongColumn");
}

std::ostream& operator<<(std::ostream& out, const TBoardSettings& s) {
    return out << "{" << s.shape << ", size " << s.sizeIndex << ", D " << s.diameter << ", " << s.orientation
               << (s.hintMode ? ", hints}" : "}");
}

std::ostream& operator<<(std::ostream& out, const TTilePlacement& p) {
    out << "(" << p.x << ", " << p.y << ") " << p.angle << "deg ";
    // Larger boards run past printable ASCII; those letters appear as numbers.
    if (p.letter >= 32 && p.letter < 127) return out << "'" << static_cast<char>(p.letter) << "'";
    return out << "#" << static_cast<int>(p.letter);
}

}  // namespace tessaly
