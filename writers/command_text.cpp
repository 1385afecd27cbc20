// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/command_text.h"

#include <algorithm>
#include <cstdint>

namespace tessaly {

namespace {

// Makes text fit to print as one line of a message, and lays out a usage's options in two columns.
// Escape, Quote and OneLine all go through Escaped, which takes one UTF-8 character at a time from
// Sequence and asks Unsafe whether it may pass unchanged. UsageOptions builds the left column and
// leaves the help to WrapParagraph.
constexpr char kHex[] = "0123456789abcdef";

// The well-formed UTF-8 sequence at text[i]: its length and code point; length 0 if none.
std::pair<std::size_t, std::uint32_t> Sequence(std::string_view text, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = at(i);
    if (lead < 0x80) return {1, lead};
    std::size_t length = 0;
    std::uint32_t code = 0;
    unsigned char low = 0x80, high = 0xbf;  // the second byte's range: no overlong forms, no surrogates
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2, code = lead & 0x1fu;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3, code = lead & 0x0fu;
        if (lead == 0xe0) low = 0xa0;
        if (lead == 0xed) high = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4, code = lead & 0x07u;
        if (lead == 0xf0) low = 0x90;
        // Beyond 0x8f the code would pass U+10FFFF, the last code point: f4 90 80 80 would give
        // 0x110000.
        if (lead == 0xf4) high = 0x8f;
    } else {
        // A stray continuation byte, or a lead that starts no well-formed sequence.
        return {0, 0};
    }
    // The length is tested first, so that no byte past the end is read.
    if (i + length > text.size() || at(i + 1) < low || at(i + 1) > high) return {0, 0};
    for (std::size_t k = 1; k < length; ++k) {
        if (at(i + k) < 0x80 || at(i + k) > 0xbf) return {0, 0};
        // Each further byte adds six bits: c3 a9 gives 0x03 << 6 | 0x29 = 0xe9.
        code = code << 6 | (at(i + k) & 0x3fu);
    }
    return {length, code};
}

// Characters that end a line, reach a terminal as a command, or reorder the text around them.
bool Unsafe(std::uint32_t code) {
    return code < 0x20 || (code >= 0x7f && code <= 0x9f) || code == 0x2028 || code == 0x2029 ||
           (code >= 0x202a && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069);
}

std::string Escaped(std::string_view text, bool quotes) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto [length, code] = Sequence(text, i);
        if (length == 0 || (length == 1 && Unsafe(code))) {
            const auto byte = static_cast<unsigned char>(text[i]);
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
            ++i;
            continue;
        }
        if (Unsafe(code)) {
            out += "\\u";
            // Four digits are enough, as Unsafe accepts nothing above U+2069.
            for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(code >> shift) & 15];
        } else {
            if (quotes && (code == '\\' || code == '"')) out += '\\';
            out.append(text.substr(i, length));
        }
        i += length;
    }
    return out;
}

}  // namespace

std::string Escape(std::string_view text) { return Escaped(text, true); }

std::string Quote(std::string_view text) { return "\"" + Escape(text) + "\""; }

std::string OneLine(std::string_view text) { return Escaped(text, false); }

std::string WrapParagraph(std::string_view text, const std::string& first, const std::string& indent) {
    std::string out = first, line = first;
    bool lineEmpty = true;
    while (!text.empty()) {
        const std::size_t end = text.find(' ');
        const std::string_view word = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // The 1 is the space before the word: after 74 characters a word of 5 still fits, one of 6
        // wraps. A word too long for any line stays whole, since an empty line takes whatever
        // comes. Width is counted in bytes.
        if (!lineEmpty && line.size() + 1 + word.size() > kUsageColumns) {
            out += "\n" + indent;
            line = indent;
            lineEmpty = true;
        }
        const std::string piece = (lineEmpty ? "" : " ") + std::string(word);
        out += piece;
        line += piece;
        lineEmpty = false;
    }
    return out + "\n";
}

std::string UsageOptions(std::span<const TCliOption> options, std::size_t textColumn) {
    std::string out;
    for (const TCliOption& o : options) {
        const bool shortFirst = !o.alias.empty() && o.alias.size() < o.name.size();
        std::string left = "  " + std::string(shortFirst ? o.alias : o.name);
        if (!o.alias.empty()) left += ", " + std::string(shortFirst ? o.name : o.alias);
        if (!o.valueName.empty()) left += " " + std::string(o.valueName);
        // At least two blanks follow the names. With textColumn 24 and 30 characters of names, the
        // help starts after 32, and its further lines after 24.
        left.resize(std::max(textColumn, left.size() + 2), ' ');
        out += WrapParagraph(o.help, left, std::string(textColumn, ' '));
    }
    return out;
}

}  // namespace tessaly
