// SPDX-License-Identifier: GPL-3.0-or-later
#include "programs/command_text.h"

#include <algorithm>
#include <cstdint>

namespace tessaly {

namespace {

// Makes text fit for one-line messages, splits a command line into options and values, and lays
// out usage text. The escaping reads its input one UTF-8 sequence at a time through Sequence, asks
// Unsafe about the code point and writes either the character or an escape; Quote, Escape and
// OneLine are thin layers over that one loop. SplitArguments checks names and the presence of
// values but does not interpret a value, and it records just the first fault while it reads on.
// UsageOptions sets an option's names before its help and leaves the line breaks to WrapParagraph.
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
        // After 0xe0 a second byte below 0xa0 would encode a value under 0x800, which two bytes
        // can hold.
        if (lead == 0xe0) low = 0xa0;
        if (lead == 0xed) high = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4, code = lead & 0x07u;
        if (lead == 0xf0) low = 0x90;
        if (lead == 0xf4) high = 0x8f;
    } else {
        return {0, 0};
    }
    // The length test stands first so that the second byte is not read past the end.
    if (i + length > text.size() || at(i + 1) < low || at(i + 1) > high) return {0, 0};
    for (std::size_t k = 1; k < length; ++k) {
        if (at(i + k) < 0x80 || at(i + k) > 0xbf) return {0, 0};
        // Each further byte adds six bits: e2 80 ae goes 0x2, 0x80, 0x202e, an override that
        // Unsafe then catches.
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
            // Four digits are enough because the highest code Unsafe reports is 0x2069.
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

bool TSplitArguments::Has(std::size_t option) const {
    return std::any_of(given.begin(), given.end(), [&](const TGivenOption& g) { return g.option == option; });
}

namespace {

// The option a name stands for without its dashes ("tiles", "o"), or options.size().
std::size_t OptionNamed(std::span<const TCliOption> options, std::string_view bare) {
    // Both sides are compared without dashes. An empty alias must be skipped, because substr would
    // throw on the position found in it.
    for (std::size_t i = 0; i < options.size(); ++i)
        for (std::string_view name : {options[i].name, options[i].alias})
            if (!name.empty() && name.substr(name.find_first_not_of('-')) == bare) return i;
    return options.size();
}

}  // namespace

TSplitArguments SplitArguments(std::span<const TCliOption> options, const std::vector<std::string>& args,
                               TTakesOptional takesOptional) {
    TSplitArguments line;
    std::vector<bool> seen(options.size());
    const auto fail = [&](TArgumentFault fault, std::size_t option, std::string text) {
        if (!line.error) line.error = TArgumentError{fault, option, std::move(text)};
    };
    bool ended = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!ended && arg == "--") {
            ended = true;
            continue;
        }
        if (ended || arg.size() < 2 || arg[0] != '-') {
            fail(ended ? TArgumentFault::ArgumentAfterEnd : TArgumentFault::UnexpectedArgument, 0, arg);
            continue;
        }
        // For "--tiles=3" dashes is 2 and equals is 7, so bare takes 5 characters: "tiles".
        const std::size_t dashes = arg.starts_with("--") ? 2 : 1, equals = arg.find('=');
        const std::string_view bare =
            std::string_view(arg).substr(dashes, equals == std::string::npos ? std::string::npos : equals - dashes);
        const std::size_t option = OptionNamed(options, bare);
        if (option == options.size()) {
            fail(TArgumentFault::UnknownOption, 0, arg.substr(0, equals));
            continue;
        }
        const std::string_view valueName = options[option].valueName;
        std::string value;
        // Worked out before the branches below advance i, which would shift the argument that i +
        // 1 means. It lets a caller tell "--name=" from no value at all.
        const bool valued =
            equals != std::string::npos ||
            (valueName.starts_with('[') ? i + 1 < args.size() && takesOptional && takesOptional(args[i + 1])
                                        : !valueName.empty());
        if (equals != std::string::npos) {
            if (valueName.empty()) {
                fail(TArgumentFault::UnexpectedValue, option, arg.substr(equals + 1));
                continue;
            }
            value = arg.substr(equals + 1);
        } else if (valueName.starts_with('[')) {
            // An argument that is refused here stays in place and is read by the next turn of the
            // loop.
            if (i + 1 < args.size() && takesOptional && takesOptional(args[i + 1])) value = args[++i];
        } else if (!valueName.empty()) {
            if (i + 1 == args.size()) {
                fail(TArgumentFault::MissingValue, option, "");
                continue;
            }
            value = args[++i];
        }
        // Checked after the value is consumed, so the value of a repeated option is not read as an
        // option of its own.
        if (seen[option]) {
            fail(TArgumentFault::Repeated, option, "");
            continue;
        }
        seen[option] = true;
        line.given.push_back({option, std::move(value), valued});
    }
    return line;
}

std::string WrapParagraph(std::string_view text, const std::string& first, const std::string& indent) {
    std::string out = first, line = first;
    bool lineEmpty = true;
    while (!text.empty()) {
        const std::size_t end = text.find(' ');
        const std::string_view word = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // The 1 is the space before the word: 75 characters and a word of 4 make 80 and fit, while
        // a word of 5 goes to the next line. A word too wide for a line is left unbroken. Lengths
        // count bytes.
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
        // At least two spaces follow the names. With column 20, a left part of 18 characters is
        // padded to 20, but one of 19 becomes 21 and the help starts one column late on that line.
        left.resize(std::max(textColumn, left.size() + 2), ' ');
        out += WrapParagraph(o.help, left, std::string(textColumn, ' '));
    }
    return out;
}

}  // namespace tessaly
