// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/quote.h"

#include <cstddef>

namespace tessaly {

namespace {

// The length of the well-formed UTF-8 sequence at text[i] that is not a control character; 0 if none.
std::size_t PrintableSequence(std::string_view text, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = at(i);
    // C0 controls and DEL (0x7f) miss this range and fall through to the final else, which gives
    // 0.
    if (lead >= 0x20 && lead < 0x7f) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xbf;  // the second byte's range: no overlong forms, no surrogates
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        if (lead == 0xc2) low = 0xa0;  // U+0080..U+009F are the C1 controls
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        if (lead == 0xe0) low = 0xa0;
        if (lead == 0xed) high = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0) low = 0x90;
        // Anything above F4 8F would lie past U+10FFFF, the last code point.
        if (lead == 0xf4) high = 0x8f;
    } else {
        return 0;
    }
    // The length test comes first and guards the reads after it. A text ending in E2 82, two bytes
    // of a three-byte sequence, gives 0.
    if (i + length > text.size() || at(i + 1) < low || at(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xbf) return 0;
    return length;
}

}  // namespace

std::string Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        // Tested before PrintableSequence, which would pass both characters unescaped.
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
            ++i;
        } else if (const std::size_t length = PrintableSequence(text, i)) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            // Unsigned, as a negative char would index before kHex. Byte 0x1b gives 1 and 11, so
            // \x1b. One byte is consumed, so a good sequence right after a bad byte is still
            // found.
            const auto u = static_cast<unsigned char>(c);
            out += "\\x";
            out += kHex[u >> 4];
            out += kHex[u & 15];
            ++i;
        }
    }
    return out;
}

std::string Quote(std::string_view text) { return "\"" + Escape(text) + "\""; }

}  // namespace tessaly
