// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tessaly {

// Text from the command line in double quotes for a message line. Control characters
// (C0, DEL and C1), bytes that are not UTF-8, backslashes and quotes are escaped as \xNN,
// \\ and \", so that the line stays one line, no escape sequence reaches a terminal, and two
// different texts never read the same.
std::string Quote(std::string_view text);
// The same escapes without the quotes.
std::string Escape(std::string_view text);

}  // namespace tessaly
