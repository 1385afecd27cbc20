// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>

#include "puzzle/magic_hexagon.h"

namespace tessaly {

// A puzzle as a code names it: the range and the givens, letters in the long-row lettering. Both
// orientations join the same cells into lines, so the givens and the answer hold in either.
struct TCodedPuzzle {
    int lowest = 1;
    TCellValues givens;
    TArrangement answer{};  // the one arrangement that agrees with the givens

    friend bool operator==(const TCodedPuzzle&, const TCodedPuzzle&) = default;
};

// "LOWEST:GIVENS": the givens as letter and number pairs in letter order, comma separated, no
// blanks, e.g. "1:A10,E18,N16,O15,R3,S9". Independent of the generator.
std::string PuzzleCode(int lowest, const TCellValues& givens);
std::string PuzzleCode(const TCodedPuzzle& puzzle);

// Reads a code, allowing blanks around items, lower-case letters and any order of the items.
// On failure, a one-line reason, e.g. "the numbers from 6 to 24 have no magic arrangement",
// "B is given twice", "20 is outside 1 to 19", "7 is given twice", "\"B\" is not a letter and a
// number", "these givens have 12 answers", "these givens have no answer".
std::variant<TCodedPuzzle, std::string> ReadPuzzleCode(std::string_view text);

// The puzzle as a book holds it, numbered and graded on the board of that orientation (the
// steps follow its numbering of the lines).
TMagicPuzzle BookPuzzle(const TCodedPuzzle& puzzle, int number = 1, TOrientation orientation = TOrientation::LongRow);

// The sheet the window prints: the six corners of the solved hexagon of 1..19.
inline constexpr std::string_view kSixCornerCode = "1:A10,E18,N16,O15,R3,S9";
const TCellValues& SixCornerGivens();

std::ostream& operator<<(std::ostream&, const TCodedPuzzle&);

}  // namespace tessaly
