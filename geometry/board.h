// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

namespace tessaly {

enum class TTileShape { Circles, Hexagons };
enum class TOrientation { LongRow, LongColumn };

// The board of 19 tiles: the magic hexagon's, the window's first and the workbook's.
inline constexpr int kNineteenTilesIndex = 2;

// The choices for one drawing, as read from the window at each command.
struct TBoardSettings {
    TTileShape shape = TTileShape::Circles;
    int sizeIndex = kNineteenTilesIndex;  // 0..5 for boards of 1, 7, 19, 37, 61, 91 tiles
    std::int32_t diameter = 36;  // px, exactly as typed; any value, negatives included
    TOrientation orientation = TOrientation::LongRow;
    bool hintMode = false;

    friend bool operator==(const TBoardSettings&, const TBoardSettings&) = default;
};

// One tile of a board, in drawing order. Coordinates are 64-bit so that every
// 32-bit diameter lays out exactly: h × d leaves the 32-bit range from |D| ≈ 4.3e8 on.
struct TTilePlacement {
    std::int64_t x, y;  // centre, drawing-area px, y downward
    int angle;  // start angle of the hexagon outline, degrees: 30 or 0
    unsigned char letter;  // 65 + position in the sequence ("A" first)

    friend bool operator==(const TTilePlacement&, const TTilePlacement&) = default;
};

inline constexpr int kSizeCount = 6;

// Tile radius r = D div 2 (truncating toward zero); every 32-bit D gives a 32-bit r.
constexpr std::int64_t TileRadius(std::int32_t diameter) { return diameter / 2; }

// 3k² + 3k + 1: 1, 7, 19, 37, 61, 91.
constexpr int TileCount(int sizeIndex) { return 3 * sizeIndex * sizeIndex + 3 * sizeIndex + 1; }

// The board's tiles around the centre (width div 2, height div 2), in drawing order.
// sizeIndex must lie in 0..5.
std::vector<TTilePlacement> LayoutBoard(const TBoardSettings& settings, int width, int height);

std::ostream& operator<<(std::ostream& out, TTileShape shape);
std::ostream& operator<<(std::ostream& out, TOrientation orientation);
std::ostream& operator<<(std::ostream& out, const TBoardSettings& settings);
std::ostream& operator<<(std::ostream& out, const TTilePlacement& placement);

}  // namespace tessaly
