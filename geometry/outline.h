// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "geometry/extended.h"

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

constexpr TCircleBox CircleBox(std::int64_t x, std::int64_t y, std::int64_t r) { return {x - r, y - r, x + r, y + r}; }

// Hexagons are drawn four pixels larger than the tile radius so that neighbours overlap.
inline constexpr std::int64_t kHexagonExtra = 4;  // px

// Six vertices at angle, angle + 60°, ... (clockwise on screen, since y grows downward),
// at circumradius R around (cx, cy): llrint(cos θ × R) + cx, llrint(sin θ × R) + cy, with
// x87 extended rounding on every processor. poly ends up holding exactly these six points.
void MakeHexagon(std::int64_t cx, std::int64_t cy, std::int64_t R, int angle, TPolygon& poly);

// cos θ and sin θ of the six vertex directions from a start angle in degrees, θ advancing by
// repeated extended addition of π/3 from angle × π/180.
struct THexagonDirections {
    std::array<TExtended, 6> cos, sin;

    friend bool operator==(const THexagonDirections&, const THexagonDirections&) = default;
};

// Boards' angles, 30 and 0, are committed x86-64 values and the same on every processor.
// Any other angle is computed with the host's long double: exact only where that is x87
// extended, and a last bit off elsewhere.
const THexagonDirections& HexagonDirections(int angle);

std::ostream& operator<<(std::ostream& out, const TPoint& point);
std::ostream& operator<<(std::ostream& out, const TCircleBox& box);

}  // namespace tessaly
