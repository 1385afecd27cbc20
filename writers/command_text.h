// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace tessaly {

// Both programs' messages are one line: whatever a user typed reaches a terminal only through
// these, so that no argument can break the line, move the cursor or turn the text around.

// Text in double quotes for a message: control characters (C0, DEL, C1), the line and paragraph
// separators, the bidirectional embeddings, overrides and isolates (U+202A..U+202E,
// U+2066..U+2069) and bytes that are not UTF-8 are escaped, as \xNN for a byte below 0x80 or
// not UTF-8 and as \uNNNN for a character, with \\ and \" besides, so that two different texts
// never read the same.
std::string Quote(std::string_view text);
// The same escapes without the quotes.
std::string Escape(std::string_view text);
// A reason that may hold quoted pieces already: the same escapes but for \ and ", so that a
// piece escaped once is not escaped again.
std::string OneLine(std::string_view text);

// One option of a program, as its parser, its usage and its manual page take it.
struct TCliOption {
    std::string_view name, alias;  // as typed: "--tiles"; "-o" with "--output"; messages use name
    std::string_view valueName;  // the usage's word for the value; empty: the option takes none
    std::string_view help;  // the usage's paragraph, wrapped where it is printed
};

// Every line of a usage at most this many characters long.
inline constexpr std::size_t kUsageColumns = 80;

// Greedy word wrap of one paragraph: the first line after `first`, the others after `indent`.
std::string WrapParagraph(std::string_view text, const std::string& first, const std::string& indent);
// The options' lines of a usage: names, value word, and the help from the given column on.
std::string UsageOptions(std::span<const TCliOption> options, std::size_t textColumn);

}  // namespace tessaly
