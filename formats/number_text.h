// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <charconv>
#include <string>

namespace tessaly {

// `value` as std::to_chars writes it: a text that reads back as the same double (the fewest
// digits it can), or `precision` digits where one is given. Never cut short: a fixed-notation
// double runs to some 330 characters (1e300, or the digits of 1e-300).
std::string NumberText(double value, std::chars_format format, int precision = -1);

// A whole number as it is printed for a reader: negative ones with the minus sign U+2212,
// in UTF-8, not the hyphen that codes and files use.
std::string SignedText(long long value);

}  // namespace tessaly
