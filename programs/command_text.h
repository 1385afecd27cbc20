// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// The command line in options and their values, before any value is read. Long options take
// one dash or two ("-tiles", "--tiles"); a value follows as the next argument or after '=';
// an option that takes a value takes the next argument whatever it is, but one whose value is
// optional ("[CODE]") only an argument that takesOptional accepts; "--" ends the options.
enum class TArgumentFault {
    UnknownOption,  // text: the option as typed, up to any '='
    MissingValue,  // the last argument is an option that needs a value
    UnexpectedValue,  // text: the value given after '=' to an option without one
    Repeated,  // the option is given a second time
    UnexpectedArgument,  // text: an argument that is no option
    ArgumentAfterEnd,  // text: an argument after "--"
};
struct TArgumentError {
    TArgumentFault fault;
    std::size_t option = 0;  // the index into the options, for the faults that have one
    std::string text;
    friend bool operator==(const TArgumentError&, const TArgumentError&) = default;
};
struct TGivenOption {
    std::size_t option;  // the index into the options
    std::string value;  // empty for an option without one
    bool valued = false;  // a value was given, empty or not
    friend bool operator==(const TGivenOption&, const TGivenOption&) = default;
};
struct TSplitArguments {
    std::vector<TGivenOption> given;  // in the order given, each option once
    std::optional<TArgumentError> error;  // the first, in the order given
    bool Has(std::size_t option) const;
};
using TTakesOptional = bool (*)(std::string_view next);
TSplitArguments SplitArguments(std::span<const TCliOption> options, const std::vector<std::string>& args,
                               TTakesOptional takesOptional = nullptr);

// Every line of a usage at most this many characters long.
inline constexpr std::size_t kUsageColumns = 80;

// Greedy word wrap of one paragraph: the first line after `first`, the others after `indent`.
std::string WrapParagraph(std::string_view text, const std::string& first, const std::string& indent);
// The options' lines of a usage: names, value word, and the help from the given column on.
std::string UsageOptions(std::span<const TCliOption> options, std::size_t textColumn);

}  // namespace tessaly
