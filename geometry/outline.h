// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

namespace tessaly {

struct TPoint {
    std::int64_t x, y;  // drawing-area px

    friend bool operator==(const TPoint&, const TPoint&) = default;
};

using TPolygon = std::vector<TPoint>;

// Bounding box of a circular tile; the tile is the ellipse inscribed in it.
// A negative radius gives left > right and top > bottom, handed on unchanged.
struct TCircleBox {
    std::int64_t left, top, right, bottom;

    friend bool operator==(const TCircleBox&, const TCircleBox&) = default;
};

constexpr TCircleBox CircleBox(std::int64_t x, std::int64_t y, std::int64_t r) {
    return {x - r, y - r, x + r, y + r};
}

// Hexagons are drawn four pixels larger than the tile radius so that neighbours overlap.
inline constexpr std::int64_t kHexagonExtra = 4;  // px

// Six vertices at angle, angle + 60°, ... (clockwise on screen, since y grows downward),
// at circumradius R around (cx, cy). poly ends up holding exactly these six points.
void MakeHexagon(std::int64_t cx, std::int64_t cy, std::int64_t R, int angle, TPolygon& poly);

std::ostream& operator<<(std::ostream& out, const TPoint& point);
std::ostream& operator<<(std::ostream& out, const TCircleBox& box);

}  // namespace tessaly
