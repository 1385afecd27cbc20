// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/outline.h"

#include <cmath>
#include <optional>
#include <ostream>

namespace tessaly {

namespace {

// The directions as x86-64's long double cos and sin give them, bit for bit: processors whose
// long double is wider or narrower would round other last bits.
constexpr std::uint64_t kCos30 = 0xddb3d742c265539dULL;  // 0.866025403784438646733, × 2^-64
constexpr THexagonDirections kDirections30 = {
    {{{kCos30, -64, false},
      {0xece675d1fc8f8cbbULL, -129, true},
      {0xddb3d742c265539eULL, -64, true},
      {kCos30, -64, true},
      {0xd8d66c2ebeb5d4c6ULL, -126, false},
      {0xddb3d742c26553a0ULL, -64, false}}},
    {{{0x8000000000000001ULL, -64, false},
      {0x8000000000000000ULL, -63, false},
      {0x8000000000000000ULL, -64, false},
      {0x8000000000000002ULL, -64, true},
      {0x8000000000000000ULL, -63, true},
      {0xfffffffffffffff7ULL, -65, true}}},
};
constexpr THexagonDirections kDirections0 = {
    {{{0x8000000000000000ULL, -63, false},
      {0x8000000000000000ULL, -64, false},
      {0xffffffffffffffffULL, -65, true},
      {0x8000000000000000ULL, -63, true},
      {0x8000000000000001ULL, -64, true},
      {0x8000000000000000ULL, -64, false}}},
    {{{0, 0, false},
      {kCos30, -64, false},
      {0xddb3d742c265539eULL, -64, false},
      {0xc4c6628b80dc1cd1ULL, -126, false},
      {kCos30, -64, true},
      {kCos30, -64, true}}},
};

// Extended-precision constants: a double literal widened to long double is a different
// number and moves some vertices by a pixel.
constexpr long double kPi = 3.14159265358979323846264338327950288L;
constexpr long double kStep = 1.04719755119659774613L;  // π/3, rad

struct THostDirections {
    int angle;
    THexagonDirections directions;
};

THostDirections ComputeDirections(int angle) {
    THostDirections d{angle, {}};
    long double theta = static_cast<long double>(angle) * kPi / 180.0L;
    for (std::size_t j = 0; j < 6; ++j) {
        d.directions.cos[j] = ExtendedFromLongDouble(std::cos(theta));
        d.directions.sin[j] = ExtendedFromLongDouble(std::sin(theta));
        theta += kStep;
    }
    return d;
}

}  // namespace

const THexagonDirections& HexagonDirections(int angle) {
    if (angle == 30) return kDirections30;
    if (angle == 0) return kDirections0;
    // Sine and cosine are slow next to filling a tile, so the last two other angles are kept.
    thread_local std::array<std::optional<THostDirections>, 2> cache;
    thread_local std::size_t next = 0;
    for (const auto& d : cache)
        if (d && d->angle == angle) return d->directions;
    auto& slot = cache[next];
    next = 1 - next;
    slot = ComputeDirections(angle);
    return slot->directions;
}

void MakeHexagon(std::int64_t cx, std::int64_t cy, std::int64_t R, int angle, TPolygon& poly) {
    poly.resize(6);
    const THexagonDirections& d = HexagonDirections(angle);
    const TExtended radius = ExtendedFromInteger(R);
    for (std::size_t j = 0; j < 6; ++j) {
        poly[j].x = ExtendedRoundEven(ExtendedMultiply(d.cos[j], radius)) + cx;
        poly[j].y = ExtendedRoundEven(ExtendedMultiply(d.sin[j], radius)) + cy;
    }
}

std::ostream& operator<<(std::ostream& out, const TPoint& p) { return out << "(" << p.x << ", " << p.y << ")"; }

std::ostream& operator<<(std::ostream& out, const TCircleBox& b) {
    return out << "[" << b.left << ", " << b.top << ", " << b.right << ", " << b.bottom << "]";
}

}  // namespace tessaly
