// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tessaly {

// The diameter field's text as a signed 32-bit value: leading spaces or tabs, an optional
// sign, then decimal digits or hex digits after "$", "x", "X", "0x" or "0X". Any other
// text, and any magnitude outside [-2147483648, 2147483647], is not a number: nullopt.
// Hex never wraps: "0x80000000" is out of range, not INT32_MIN.
std::optional<std::int32_t> DiameterFromText(std::string_view text);

// value + delta, held at INT32_MIN / INT32_MAX instead of wrapping.
std::int32_t StepDiameter(std::int32_t value, int delta);

}  // namespace tessaly
