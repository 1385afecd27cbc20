// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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

// Why a puzzle code or a book request is refused, as values: the Qt layers put it into the
// reader's words (language/refusal_words.h), English(refusal) into English.
enum class TRefusalId {
    CodeForm,  // "a puzzle code is the lowest number, a colon and the givens, e.g. %1"
    LowestTooLarge,  // "%1 is too large"
    LowestNotWhole,  // "%1 is not a whole number"
    RangeFarOff,  // "the numbers from %1 on have no magic arrangement"
    RangeNoArrangement,  // "the numbers from %1 to %2 have no magic arrangement"
    ItemEmpty,  // "an item between commas is empty"
    ItemNoLetter,  // "%1 does not start with a letter from A to S"
    ItemNumberTooLarge,  // "%1: the number is too large"
    ItemNotNumber,  // "%1 is not a letter and a whole number"
    LetterTwice,  // "%1 is given twice"
    NumberOutside,  // "%1 is outside the numbers %2 to %3"
    NumberTwice,  // "%1 is given twice"
    NoAnswer,  // "these givens have no answer"
    ManyAnswers,  // "these givens have %n answers, a puzzle has one"
    BookSize,  // "a book holds 1 to %1 puzzles, not %2"
    UnknownLevel,  // "unknown level %1"
    NoWholeSum,  // "the numbers from %1 to %2 have no whole line sum: the lowest number must be 1 more than a
                 // multiple of 5"
    NoLevelReached,  // "the numbers from %1 to %2 have no magic arrangement, so no level can be reached"
    MixedUnreached,  // "no range of a mixed book reaches %1; they reach %2"
    NoPuzzleFound,  // "no %1 puzzle for the numbers from %2 to %3 within %4 tries; that range supports %5"
};

// One value of a refusal: text as it stands (a quoted piece of a code, a letter), a whole
// number, a level, or a list of levels ("easy, medium", "none" when empty).
struct TRefusalArg {
    enum class TKind { Text, Number, Level, Levels };
    TKind kind = TKind::Text;
    std::string text;
    long long number = 0;
    std::vector<TLevel> levels;  // Level: one

    friend bool operator==(const TRefusalArg&, const TRefusalArg&) = default;
};

struct TRefusal {
    TRefusalId id = TRefusalId::CodeForm;
    std::vector<TRefusalArg> args;  // %1 is args[0]
    std::optional<long long> count;  // %n, where the words depend on how many

    friend bool operator==(const TRefusal&, const TRefusal&) = default;
};

TRefusalArg TextArg(std::string text);
TRefusalArg NumberArg(long long number);
TRefusalArg LevelArg(TLevel level);
TRefusalArg LevelsArg(std::vector<TLevel> levels);
TRefusal Refused(TRefusalId id, std::vector<TRefusalArg> args = {}, std::optional<long long> count = std::nullopt);

std::string_view RefusalKey(TRefusalId id);  // a stable name for translators, e.g. "code.form"
std::string_view EnglishPattern(TRefusalId id);
std::string English(const TRefusalArg& arg);
std::string English(const TRefusal& refusal);
std::ostream& operator<<(std::ostream&, const TRefusal&);

// "LOWEST:GIVENS": the givens as letter and number pairs in letter order, comma separated, no
// blanks, e.g. "1:A10,E18,N16,O15,R3,S9". Independent of the generator.
std::string PuzzleCode(int lowest, const TCellValues& givens);
std::string PuzzleCode(const TCodedPuzzle& puzzle);

// Reads a code, allowing blanks around items, lower-case letters and any order of the items.
// On failure, a one-line reason, e.g. "the numbers from 6 to 24 have no magic arrangement",
// "B is given twice", "20 is outside 1 to 19", "7 is given twice", "\"B\" is not a letter and a
// number", "these givens have 12 answers", "these givens have no answer".
std::variant<TCodedPuzzle, std::string> ReadPuzzleCode(std::string_view text);
// The same, with the reason as values.
std::variant<TCodedPuzzle, TRefusal> ParsePuzzleCode(std::string_view text);

// MakeBook with the reason as values; MakeBook's is English(refusal).
std::variant<std::vector<TMagicPuzzle>, TRefusal> MakeBookOrRefusal(const TBookRequest& request);

// The puzzle as a book holds it, numbered and graded on the board of that orientation (the
// steps follow its numbering of the lines).
TMagicPuzzle BookPuzzle(const TCodedPuzzle& puzzle, int number = 1, TOrientation orientation = TOrientation::LongRow);

// The sheet the window prints: the six corners of the solved hexagon of 1..19.
inline constexpr std::string_view kSixCornerCode = "1:A10,E18,N16,O15,R3,S9";
const TCellValues& SixCornerGivens();

std::ostream& operator<<(std::ostream&, const TCodedPuzzle&);

}  // namespace tessaly
