// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/extended.h"

#include <cmath>
#include <ios>
#include <ostream>

namespace tessaly {

TExtended ExtendedFromLongDouble(long double value) {
    if (value == 0) return {0, 0, std::signbit(value)};
    int exponent = 0;
    const long double fraction = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1)
    // nearbyint rounds halves to even under the default rounding mode; only a significand
    // wider than 64 bits (aarch64's 113) has anything to round.
    const long double scaled = std::nearbyint(std::ldexp(fraction, 64));
    if (scaled == std::ldexp(1.0L, 64)) return {std::uint64_t{1} << 63, exponent - 63, value < 0};
    return {static_cast<std::uint64_t>(scaled), exponent - 64, value < 0};
}

std::ostream& operator<<(std::ostream& out, const TExtended& x) {
    const auto flags = out.flags();
    out << (x.negative ? "-" : "+") << "0x" << std::hex << x.significand;
    out.flags(flags);
    return out << " * 2^" << x.exponent;
}

}  // namespace tessaly
