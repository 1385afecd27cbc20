// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/diameter_text.h"

#include <limits>

namespace tessaly {

namespace {

// Turns typed decimal or hex text into a signed 32-bit number, and steps such a number without
// wrapping. The parser consumes blanks, sign and base prefix in that order, then folds in each
// remaining character through DigitValue, whose -1 rejects the whole text, trailing blanks
// included.
int DigitValue(char c, int base) {
    int digit = -1;
    if (c >= '0' && c <= '9')
        digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
        digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
        digit = c - 'A' + 10;
    return digit;
}

}  // namespace

std::optional<std::int32_t> DiameterFromText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;

    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    int base = 10;
    const std::string_view rest = text.substr(i);
    // The sign is already consumed, so "-$10" gives -16, while "$-10" fails at the '-'.
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
        base = 16;
        i += 1;
    } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
        base = 16;
        i += 2;
    }
    // Without this, text with no digits, such as "", "-" or "0x", would skip the loop and return
    // 0.
    if (i == text.size()) return std::nullopt;

    // The magnitude is held in 64 bits and the loop stops as soon as it passes 2^31,
    // so no input length can overflow it.
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0) return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > limit) return std::nullopt;
    }
    // Negating before narrowing lets a magnitude of 2147483648 become INT32_MIN.
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::int32_t StepDiameter(std::int32_t value, int delta) {
    // Widening first keeps the addition itself from overflowing: 2147483647 + 1 is 2147483648
    // here, then clamped.
    const std::int64_t sum = std::int64_t{value} + delta;
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(sum < kMin ? kMin : sum > kMax ? kMax : sum);
}

}  // namespace tessaly
