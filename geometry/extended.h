// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>
#include <cstdint>
#include <iosfwd>

namespace tessaly {

// A binary floating-point number with the 64-bit significand of x87 extended precision,
// worked in integers so that every processor rounds exactly as x86-64's long double does.
// The value is ±significand × 2^exponent. Results of the functions below are normalised
// (top significand bit set, or significand and exponent 0); the exponent has no range
// limits, which x87 never reaches with the magnitudes a layout produces.
struct TExtended {
    std::uint64_t significand;
    int exponent;
    bool negative;

    friend bool operator==(const TExtended&, const TExtended&) = default;
};

namespace extended_detail {

struct TWide {
    std::uint64_t hi, lo;
};

// 64 × 64 → 128 bits in 32-bit halves: 32-bit ARM has no 128-bit integer type.
constexpr TWide MultiplyWide(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t a0 = a & 0xffffffffu, a1 = a >> 32, b0 = b & 0xffffffffu, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t mid = (p00 >> 32) + (p01 & 0xffffffffu) + (p10 & 0xffffffffu);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32), (mid << 32) | (p00 & 0xffffffffu)};
}

// Magnitude to int64 as x87's integer stores do: anything out of range is the
// "integer indefinite" 0x8000000000000000.
constexpr std::int64_t SignedResult(std::uint64_t magnitude, bool negative, bool overflow) {
    constexpr std::uint64_t kLimit = std::uint64_t{1} << 63;
    if (overflow || magnitude > kLimit || (magnitude == kLimit && !negative)) return INT64_MIN;
    return static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
}

// significand × 2^exponent for exponent ≥ 0; sets overflow when it leaves 64 bits.
constexpr std::uint64_t ShiftUp(std::uint64_t significand, int exponent, bool& overflow) {
    overflow = exponent >= 64 || (exponent > 0 && significand > (UINT64_MAX >> exponent));
    return overflow ? 0 : significand << exponent;
}

}  // namespace extended_detail

// Exact for every int64.
constexpr TExtended ExtendedFromInteger(std::int64_t value) {
    if (value == 0) return {0, 0, false};
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const int shift = std::countl_zero(magnitude);
    return {magnitude << shift, -shift, negative};
}

// a × b rounded to 64 significant bits, halves to even: one x87 FMUL.
constexpr TExtended ExtendedMultiply(const TExtended& a, const TExtended& b) {
    const bool negative = a.negative != b.negative;
    extended_detail::TWide p = extended_detail::MultiplyWide(a.significand, b.significand);
    if (p.hi == 0 && p.lo == 0) return {0, 0, negative};
    const int shift = p.hi != 0 ? std::countl_zero(p.hi) : 64 + std::countl_zero(p.lo);
    if (shift >= 64) {
        p = {p.lo << (shift - 64), 0};
    } else if (shift > 0) {
        p = {(p.hi << shift) | (p.lo >> (64 - shift)), p.lo << shift};
    }
    int exponent = a.exponent + b.exponent + 64 - shift;
    std::uint64_t significand = p.hi;
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    if (p.lo > kHalf || (p.lo == kHalf && (significand & 1) != 0)) {
        if (++significand == 0) {
            significand = kHalf;
            ++exponent;
        }
    }
    return {significand, exponent, negative};
}

// static_cast<int64_t>(trunc(x)) as x86-64 computes it (FISTTP): toward zero.
constexpr std::int64_t ExtendedTruncate(const TExtended& x) {
    bool overflow = false;
    std::uint64_t magnitude = 0;
    if (x.exponent >= 0)
        magnitude = extended_detail::ShiftUp(x.significand, x.exponent, overflow);
    else if (x.exponent > -64)
        magnitude = x.significand >> -x.exponent;
    return extended_detail::SignedResult(magnitude, x.negative, overflow);
}

// llrint(x) under the default rounding mode: to nearest, halves to even.
constexpr std::int64_t ExtendedRoundEven(const TExtended& x) {
    bool overflow = false;
    std::uint64_t magnitude = 0;
    if (x.exponent >= 0) {
        magnitude = extended_detail::ShiftUp(x.significand, x.exponent, overflow);
    } else if (x.exponent > -64) {
        const int shift = -x.exponent;
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        const std::uint64_t fraction = x.significand & ((half << 1) - 1);
        magnitude = x.significand >> shift;
        if (fraction > half || (fraction == half && (magnitude & 1) != 0)) ++magnitude;
    } else if (x.exponent == -64 && x.significand > (std::uint64_t{1} << 63)) {
        magnitude = 1;  // in (0.5, 1); exactly 0.5 goes to the even 0
    }
    return extended_detail::SignedResult(magnitude, x.negative, overflow);
}

// 0.866L, the factor between neighbouring lines of tiles in every board layout: the decimal
// 0.866 rounded to 64 significant bits, not √3/2.
inline constexpr TExtended kLineFactor = {0xddb22d0e56041893ULL, -64, false};

// trunc((count × 0.866) × length), each product rounded to x87 extended precision and formed in
// that order.
constexpr std::int64_t LineOffset(int count, std::int64_t length) {
    const TExtended factor = ExtendedMultiply(ExtendedFromInteger(count), kLineFactor);
    return ExtendedTruncate(ExtendedMultiply(factor, ExtendedFromInteger(length)));
}

// A finite long double of the host, rounded to 64 significant bits. Exact where long double is x87
// extended; elsewhere it carries the host's own rounding of whatever produced the value.
TExtended ExtendedFromLongDouble(long double value);

std::ostream& operator<<(std::ostream& out, const TExtended& x);

}  // namespace tessaly
