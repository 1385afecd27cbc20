// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/number_text.h"

#include <algorithm>

namespace tessaly {

std::string NumberText(double value, std::chars_format format, int precision) {
    // 309 integer digits at most, a sign, a point, and up to 17 significant digits after
    // 323 zeros at the small end.
    std::string text(352 + static_cast<std::size_t>(std::max(precision, 0)), '\0');
    char* const first = text.data();
    char* const last = first + text.size();
    const auto result = precision < 0 ? std::to_chars(first, last, value, format)
                                      : std::to_chars(first, last, value, format, precision);
    text.resize(result.ec == std::errc{} ? static_cast<std::size_t>(result.ptr - first) : 0);
    return text;
}

std::string SignedText(long long value) {
    if (value >= 0) return std::to_string(value);
    // The magnitude of the most negative value does not fit its type.
    return "\u2212" + std::to_string(0 - static_cast<unsigned long long>(value));
}

}  // namespace tessaly
