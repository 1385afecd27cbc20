// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/outline.h"

#include <array>
#include <cmath>
#include <ostream>

namespace tessaly {

namespace {
// Extended-precision constants: a double literal widened to long double is a different
// number and moves some vertices by a pixel.
constexpr long double kPi = 3.14159265358979323846264338327950288L;
constexpr long double kStep = 1.04719755119659774613L;  // π/3, rad
}  // namespace

namespace {

struct TDirections {
    int angle;
    std::array<long double, 6> cos, sin;
};

// cos θ and sin θ of the six vertices for a start angle. The angle advances by repeated
// addition, as the outline has always been built, not as angle + j × 60°.
TDirections ComputeDirections(int angle) {
    TDirections d{angle, {}, {}};
    long double theta = static_cast<long double>(angle) * kPi / 180.0L;
    for (std::size_t j = 0; j < 6; ++j) {
        d.cos[j] = std::cos(theta);
        d.sin[j] = std::sin(theta);
        theta += kStep;
    }
    return d;
}

// Boards use two start angles only, and extended-precision sine and cosine are slow
// next to filling a tile, so the last two angles' directions are kept.
const TDirections& Directions(int angle) {
    thread_local std::array<TDirections, 2> cache = {ComputeDirections(30), ComputeDirections(0)};
    thread_local std::size_t next = 0;
    for (const TDirections& d : cache)
        if (d.angle == angle) return d;
    TDirections& slot = cache[next];
    next = 1 - next;
    slot = ComputeDirections(angle);
    return slot;
}

}  // namespace

void MakeHexagon(std::int64_t cx, std::int64_t cy, std::int64_t R, int angle, TPolygon& poly) {
    poly.resize(6);
    const TDirections& d = Directions(angle);
    const long double radius = static_cast<long double>(R);
    for (std::size_t j = 0; j < 6; ++j) {
        // llrint rounds halves to even under the default rounding mode.
        poly[j].x = std::llrint(d.cos[j] * radius) + cx;
        poly[j].y = std::llrint(d.sin[j] * radius) + cy;
    }
}

std::ostream& operator<<(std::ostream& out, const TPoint& p) { return out << "(" << p.x << ", " << p.y << ")"; }

std::ostream& operator<<(std::ostream& out, const TCircleBox& b) {
    return out << "[" << b.left << ", " << b.top << ", " << b.right << ", " << b.bottom << "]";
}

}  // namespace tessaly
