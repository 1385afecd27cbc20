// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "geometry/board.h"

namespace tessaly {

inline constexpr int kMagicCells = 19;  // cells 0..18 are the letters 'A'..'S' in LayoutBoard's order
inline constexpr int kMagicLines = 15;  // 3 directions × 5 parallel lines
inline constexpr int kMagicValues = 19;  // a range holds the numbers lowest .. lowest + 18

// The letter LayoutBoard gives cell 0..18.
constexpr char MagicLetter(int cell) { return static_cast<char>('A' + cell); }

// What a level's puzzles need, by the techniques a pupil is taught (TTechnique), each level's
// techniques solving them and the level below's not:
//   easy       the last empty tile of a line
//   medium     two tiles left (pairs) and where lines cross
//   hard       the only place for a number, and one try and see
//   expert     try and see more than once, or two steps deep
//   challenge  try both: a named case split
enum class TLevel { Easy, Medium, Hard, Expert, Challenge };
inline constexpr std::array<TLevel, 5> kAllLevels = {TLevel::Easy, TLevel::Medium, TLevel::Hard, TLevel::Expert,
                                                     TLevel::Challenge};
std::string_view LevelName(TLevel level);  // "easy", "medium", "hard", "expert", "challenge"
std::string_view LevelLabel(TLevel level);  // what a sheet prints: the name, "challenge: may need trying cases"
std::optional<TLevel> LevelFromName(std::string_view name);  // any letter case

// The five ranges with magic arrangements, by their lowest numbers; a mixed book draws from them.
inline constexpr std::array<int, 5> kMagicRanges = {-19, -14, -9, -4, 1};

// (19 a + 171) / 5 when that is whole, else nullopt.
std::optional<int> MagicLineSum(int lowest);

// The numbers from `lowest` to lowest + 18 in cells; nullopt marks an empty cell.
using TCellValues = std::array<std::optional<int>, kMagicCells>;
using TArrangement = std::array<int, kMagicCells>;

struct TMagicPuzzle {
    int number = 0;  // 1-based, in the book
    TLevel level = TLevel::Medium;
    std::string rule;  // name of the strongest rule its solution needs
    int steps = 0;  // deduction steps to the answer
    TCellValues givens;  // what the sheet shows
    TArrangement answer;  // the one arrangement that agrees with the givens
    int lowest = 1;  // its range: a mixed book holds several
    int effort = 0;  // TGrade::effort
    int stars = 1;  // 1..5, TGrade::stars
    friend bool operator==(const TMagicPuzzle&, const TMagicPuzzle&) = default;
};

struct TBookRequest {
    std::uint64_t seed = 0;
    TLevel level = TLevel::Medium;
    int lowest = 1;  // -19, -14, -9, -4 or 1
    int count = 1;  // 1..500
    TOrientation orientation = TOrientation::LongRow;  // letters follow this board's layout
    // `--numbers mixed`: each puzzle's range is drawn from those of kMagicRanges that reach its
    // level; `lowest` is not used.
    bool mixed = false;
    // `--level climb`: the book rises from easy to expert in even steps (puzzle i of n takes
    // level i * k / n of the k levels from easy to expert that the range reaches; a book of fewer
    // than k puzzles opens on the first and ends on the last); `level` is not used.
    bool climb = false;
};

// The book's puzzles in order, or a one-line reason (e.g. the level cannot be reached for this range
// within bounded effort: the message names the levels that range supports). Deterministic per request
// on every machine and standard library. No two puzzles of a book share an answer while the range
// has answers not yet used: the book deals the range's arrangements like a shuffled deck, and
// deals again once all are used.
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

struct TArrangementCount {
    int arrangements = 0;  // magic arrangements of the range
    int boards = 0;  // of them, different up to the board's 12 rotations and mirror images

    friend bool operator==(const TArrangementCount&, const TArrangementCount&) = default;
};
// E.g. from 1: 12 arrangements, 1 board; from -4: 432 arrangements, 36 boards.
TArrangementCount CountArrangements(int lowest);

// How many arrangements of the range agree with every given, counting no further than `limit`
// (2 answers "is it unique?").
int CountAgreeing(const TCellValues& givens, int lowest, TOrientation orientation = TOrientation::LongRow,
                  int limit = std::numeric_limits<int>::max());
// The first arrangement that agrees with the givens, if any.
std::optional<TArrangement> FirstAgreeing(const TCellValues& givens, int lowest,
                                          TOrientation orientation = TOrientation::LongRow);

// Deduction rules, weakest first. A step applies one rule once: it fills one cell, or narrows
// the numbers still possible in one cell by one line's sum, or refutes one number in one cell.
enum class TRule {
    LastInLine,  // "last cell of a line": a line with one empty cell fixes it
    LineSums,  // "line sums": the numbers still possible on a line, from the unused numbers; a cell
               // left with one number takes it
    OnlyCell,  // "only cell for a number": an unused number that fits one cell alone goes there
    Trial,  // "trial and refutation": a number whose trial, followed by the rules above, breaks a line
    DeepTrial,  // "trial two steps deep": a number whose trial, followed by the rules above trial
                // and refutation included, breaks a line
    Search,  // "search": what is left is found by trying every arrangement
};
std::string_view RuleName(TRule rule);
// LastInLine easy, LineSums medium, OnlyCell and Trial hard (one trial step; more make expert),
// DeepTrial expert, Search challenge.
TLevel RuleLevel(TRule rule);
// The strongest rule a level allows: LastInLine, LineSums, Trial (hard: one step of it), DeepTrial, Search.
TRule StrongestRule(TLevel level);
inline constexpr int kHardTrials = 1;  // trial steps a hard puzzle may take

// How a pupil is taught to solve (puzzle/teaching.h); levels are graded by these.
// Easiest first; each level allows the techniques up to its own (TechniqueLevel).
enum class TTechnique {
    LastEmptyTile,  // a line with one empty tile: the line sum minus its numbers
    TwoTilesLeft,  // a line with two empty tiles that only one pair of numbers left can fill
    WhereLinesCross,  // one number of a tile's pair breaks another of its lines at once
    OnlyPlace,  // a number that every empty tile but one refuses
    TryAndSee,  // one number of a tile's pair, followed a step, breaks a line
    TryAndSeeDeep,  // the same, followed two or three steps
    TryBoth,  // a named case split: one case followed up to eight steps breaks, the other stands
};
inline constexpr std::array<TTechnique, 7> kAllTechniques = {
    TTechnique::LastEmptyTile, TTechnique::TwoTilesLeft,  TTechnique::WhereLinesCross, TTechnique::OnlyPlace,
    TTechnique::TryAndSee,     TTechnique::TryAndSeeDeep, TTechnique::TryBoth};
// "last empty tile", "two tiles left", "where lines cross", "only place for a number", "try and see",
// "try and see, two steps", "try both".
std::string_view TechniqueName(TTechnique technique);
// LastEmptyTile easy; TwoTilesLeft, WhereLinesCross medium; OnlyPlace, TryAndSee hard (a hard puzzle
// tries once); TryAndSeeDeep expert (or try and see more than once); TryBoth challenge.
TLevel TechniqueLevel(TTechnique technique);
// The strongest technique a level allows.
TTechnique StrongestTechnique(TLevel level);
inline constexpr int kHardTries = 1;  // try-and-see steps a hard puzzle may take

struct TDeductionStep {
    TRule rule = TRule::LastInLine;
    int cell = -1;  // the cell filled, narrowed or refuted in; -1 where only cell finds no cell for a number
    int line = -1;  // index into MagicLines for a step that a line decided
    std::optional<int> value;  // the number filled in, or refuted
    int eliminated = 0;  // numbers struck from cells' possibilities by this step

    friend bool operator==(const TDeductionStep&, const TDeductionStep&) = default;
};

struct TDeduction {
    TCellValues values;  // the givens and every cell filled by the steps
    std::vector<TDeductionStep> steps;
    bool solved = false;  // every cell filled
    bool contradiction = false;  // the givens break a line or leave a cell no number

    friend bool operator==(const TDeduction&, const TDeduction&) = default;
};

// The engine's own rules, which the solving window's hints and WorkedSolution use; levels are
// graded by the techniques (GradePuzzle). Solves using rules no stronger than `strongest` and always
// the weakest rule that makes progress. Search is not a rule this engine applies: with it, the
// engine stops where DeepTrial does.
TDeduction Deduce(const TCellValues& givens, int lowest, TOrientation orientation = TOrientation::LongRow,
                  TRule strongest = TRule::Trial);

// Whether `level`'s techniques solve the puzzle (StrongestTechnique(level), hard trying at most
// kHardTries times). `struck`: the givens solved the puzzle with that tile given too, so (but for
// hard) they solve it as soon as the techniques give that tile back.
bool SolvedAtLevel(const TCellValues& givens, int lowest, TLevel level,
                   TOrientation orientation = TOrientation::LongRow, int struck = -1);

struct TGrade {
    TLevel level = TLevel::Easy;
    TRule rule = TRule::LastInLine;  // the strongest of Deduce's rules the answer needs (Search where they stop)
    TTechnique technique = TTechnique::LastEmptyTile;  // the strongest technique the solution needs
    bool searched = false;  // no technique reaches the answer: only trying every case does
    int steps = 0;  // conclusions the techniques draw on their quickest way, plus one where they stop
    int effort = 0;  // the conclusions weighted by technique, plus the placements tries follow
    int stars = 1;  // 1..5 from level and effort; never falls as effort rises within a level

    friend bool operator==(const TGrade&, const TGrade&) = default;
};
// What a sheet names as the puzzle's strongest technique: TechniqueName, or "search" where none reaches.
std::string_view GradeTechniqueName(const TGrade& grade);
// The stars of a puzzle of `level` that took `effort`.
int Stars(TLevel level, int effort);
// nullopt unless exactly one arrangement agrees with the givens.
std::optional<TGrade> GradePuzzle(const TCellValues& givens, int lowest,
                                  TOrientation orientation = TOrientation::LongRow);

std::ostream& operator<<(std::ostream&, TLevel);
std::ostream& operator<<(std::ostream&, TRule);
std::ostream& operator<<(std::ostream&, TTechnique);
std::ostream& operator<<(std::ostream&, const TMagicLine&);
std::ostream& operator<<(std::ostream&, const TDeductionStep&);
std::ostream& operator<<(std::ostream&, const TGrade&);
std::ostream& operator<<(std::ostream&, const TMagicPuzzle&);
std::ostream& operator<<(std::ostream&, const TArrangementCount&);

}  // namespace tessaly
