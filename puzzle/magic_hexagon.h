// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "geometry/board.h"

namespace tessaly {

inline constexpr int kMagicCells = 19;  // cells 0..18 are the letters 'A'..'S' in LayoutBoard's order
inline constexpr int kMagicLines = 15;  // 3 directions × 5 parallel lines
inline constexpr int kMagicValues = 19; // a range holds the numbers lowest .. lowest + 18

enum class TLevel { Easy, Medium, Hard, Expert };
std::string_view LevelName(TLevel level);                    // "easy", "medium", "hard", "expert"
std::optional<TLevel> LevelFromName(std::string_view name);  // exact lower-case names only

// (19 a + 171) / 5 when that is whole, else nullopt.
std::optional<int> MagicLineSum(int lowest);

// The numbers from `lowest` to lowest + 18 in cells; nullopt marks an empty cell.
using TCellValues = std::array<std::optional<int>, kMagicCells>;
using TArrangement = std::array<int, kMagicCells>;

struct TMagicPuzzle {
    int number = 0;  // 1-based, in the book
    TLevel level = TLevel::Medium;
    std::string rule;  // name of the strongest rule its solution needs
    int steps = 0;     // deduction steps to the answer
    TCellValues givens;  // what the sheet shows
    TArrangement answer;  // the one arrangement that agrees with the givens
    friend bool operator==(const TMagicPuzzle&, const TMagicPuzzle&) = default;
};

struct TBookRequest {
    std::uint64_t seed = 0;
    TLevel level = TLevel::Medium;
    int lowest = 1;  // -19, -14, -9, -4 or 1
    int count = 1;   // 1..500
    TOrientation orientation = TOrientation::LongRow;  // letters follow this board's layout
};

// The book's puzzles in order, or a one-line reason (e.g. the level cannot be reached for this range
// within bounded effort: the message names the levels that range supports). Deterministic per request
// on every machine and standard library.
std::variant<std::vector<TMagicPuzzle>, std::string> MakeBook(const TBookRequest& request);

// The levels MakeBook reaches for numbers from `lowest`, easiest first; empty for a range
// without arrangements.
std::vector<TLevel> SupportedLevels(int lowest, TOrientation orientation = TOrientation::LongRow);

// One straight line of cells, in order along it.
struct TMagicLine {
    int length = 0;  // 3, 4 or 5
    std::array<int, 5> cells{};

    friend bool operator==(const TMagicLine&, const TMagicLine&) = default;
};
using TMagicLines = std::array<TMagicLine, kMagicLines>;

// The 15 lines, read off LayoutBoard's placements: cells whose centres lie on one line along
// each of the three directions between neighbouring tiles. Grouped by direction.
const TMagicLines& MagicLines(TOrientation orientation);

// Every arrangement of the numbers from `lowest` whose 15 lines share the line sum, in
// lexicographic order; empty when there is none. EnumerateArrangements searches afresh,
// MagicArrangements keeps the result of the first call per range and orientation.
std::vector<TArrangement> EnumerateArrangements(int lowest, TOrientation orientation = TOrientation::LongRow);
const std::vector<TArrangement>& MagicArrangements(int lowest, TOrientation orientation = TOrientation::LongRow);

// How many arrangements of the range agree with every given, counting no further than `limit`
// (2 answers "is it unique?").
int CountAgreeing(const TCellValues& givens, int lowest, TOrientation orientation = TOrientation::LongRow,
                  int limit = kMagicValues * 1000);
// The first arrangement that agrees with the givens, if any.
std::optional<TArrangement> FirstAgreeing(const TCellValues& givens, int lowest,
                                          TOrientation orientation = TOrientation::LongRow);

// Deduction rules, weakest first. A step applies one rule once: it fills one cell, or narrows
// the numbers still possible in the cells of one line, or refutes one number in one cell.
enum class TRule {
    LastInLine,  // "last cell of a line": a line with one empty cell fixes it
    LineSums,    // "line sums": the numbers still possible on a line, from the unused numbers; a cell
                 // left with one number takes it
    OnlyCell,    // "only cell for a number": an unused number that fits one cell alone goes there
    Trial,       // "trial and refutation": a number whose trial, followed by the rules above, breaks a line
    Search,      // "search": what is left is found by trying every arrangement
};
inline constexpr int kRuleCount = 5;
std::string_view RuleName(TRule rule);
TLevel RuleLevel(TRule rule);     // LastInLine easy, LineSums medium, OnlyCell hard, Trial and Search expert
TRule StrongestRule(TLevel level);  // the strongest rule a level allows: Search for expert

struct TDeductionStep {
    TRule rule = TRule::LastInLine;
    int cell = -1;         // the cell filled, or refuted in; -1 for a narrowed line
    int line = -1;         // index into MagicLines for a line rule
    std::optional<int> value;  // the number filled in, or refuted
    int eliminated = 0;    // numbers struck from cells' possibilities by this step

    friend bool operator==(const TDeductionStep&, const TDeductionStep&) = default;
};

struct TDeduction {
    TCellValues values;              // the givens and every cell filled by the steps
    std::vector<TDeductionStep> steps;
    bool solved = false;             // every cell filled
    bool contradiction = false;      // the givens break a line or leave a cell no number

    friend bool operator==(const TDeduction&, const TDeduction&) = default;
};

// Solves as a person would, using rules no stronger than `strongest` and always the weakest rule
// that makes progress. Search is not a rule this engine applies: with it, the engine stops where Trial does.
TDeduction Deduce(const TCellValues& givens, int lowest, TOrientation orientation = TOrientation::LongRow,
                  TRule strongest = TRule::Trial);

struct TGrade {
    TLevel level = TLevel::Easy;
    TRule rule = TRule::LastInLine;  // the strongest rule the solution needs
    int steps = 0;                   // Deduce's steps, plus one search step where it stops short

    friend bool operator==(const TGrade&, const TGrade&) = default;
};
// nullopt unless exactly one arrangement agrees with the givens.
std::optional<TGrade> GradePuzzle(const TCellValues& givens, int lowest,
                                  TOrientation orientation = TOrientation::LongRow);

std::ostream& operator<<(std::ostream&, TLevel);
std::ostream& operator<<(std::ostream&, TRule);
std::ostream& operator<<(std::ostream&, const TMagicLine&);
std::ostream& operator<<(std::ostream&, const TDeductionStep&);
std::ostream& operator<<(std::ostream&, const TGrade&);
std::ostream& operator<<(std::ostream&, const TMagicPuzzle&);

}  // namespace tessaly
