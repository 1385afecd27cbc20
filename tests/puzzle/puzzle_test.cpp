// SPDX-License-Identifier: GPL-3.0-or-later
// Lines, arrangements, counting and the deduction engine of the magic-hexagon puzzle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "puzzle/magic_hexagon.h"
#include "puzzle/puzzle_code.h"

namespace tessaly {
namespace {

// Checks the puzzle's rules from the ground up: the fifteen lines, the sum a line must have, the
// full lists of magic arrangements, counting the ones that agree with some givens, and the
// deduction rules with their levels. Helpers work facts out again by plain means, so IsMagic
// re-adds the lines of an arrangement and LinesOfLength tells corners, edge middles and the centre
// apart. IsMagic itself reads MagicLines, so the arrangement tests lean on the line tests. Two
// parameterised suites repeat their tests for both orientations and for a table of ranges. A cell
// is an index from 0 to 18, shown as a letter from A to S.
constexpr std::array<TOrientation, 2> kOrientations = {TOrientation::LongRow, TOrientation::LongColumn};

std::string Letters(const TMagicLine& line) {
    std::ostringstream out;
    out << line;
    return out.str();
}

// Cells on two of the six three-cell lines are the corners; the centre is on three five-cell lines.
std::array<int, kMagicCells> LinesOfLength(TOrientation orientation, int length) {
    std::array<int, kMagicCells> count{};
    for (const TMagicLine& line : MagicLines(orientation))
        if (line.length == length)
            for (int k = 0; k < line.length; ++k) ++count[line.cells[k]];
    // For length 3 a corner gets 2, an edge middle 1 and an inner cell 0, so callers can tell the
    // kinds of cell apart by this number alone.
    return count;
}

bool IsMagic(const TArrangement& a, int lowest, TOrientation orientation) {
    std::array<bool, kMagicValues> used{};
    for (int v : a) {
        // The range test comes first because v - lowest is then an index from 0 to 18. Nineteen
        // cells with no repeat use up all nineteen numbers, so nothing has to be checked after the
        // loop.
        if (v < lowest || v > lowest + 18 || used[v - lowest]) return false;
        used[v - lowest] = true;
    }
    for (const TMagicLine& line : MagicLines(orientation)) {
        int sum = 0;
        for (int k = 0; k < line.length; ++k) sum += a[line.cells[k]];
        // MagicLineSum gives an optional. When it is empty the comparison counts as unequal, so no
        // arrangement of such a range passes as magic.
        if (sum != MagicLineSum(lowest)) return false;
    }
    return true;
}

const TCellValues& CornerHints() { return SixCornerGivens(); }

class Orientation : public testing::TestWithParam<TOrientation> {};

// Lays out a real board and measures the lines on it. The tiles are looked up by cell index, so
// LayoutBoard must place the cells in the order A to S.
TEST_P(Orientation, LinesJoinNeighbouringTilesAndCoverEveryCellOncePerDirection) {
    TBoardSettings settings;
    settings.orientation = GetParam();
    settings.diameter = 60;
    const std::vector<TTilePlacement> tiles = LayoutBoard(settings, 500, 500);
    const TMagicLines& lines = MagicLines(GetParam());

    std::map<int, int> lengths;
    for (int direction = 0; direction < 3; ++direction) {
        std::array<int, kMagicCells> covered{};
        for (int l = 5 * direction; l < 5 * direction + 5; ++l) {
            const TMagicLine& line = lines[l];
            ++lengths[line.length];
            for (int k = 0; k < line.length; ++k) ++covered[line.cells[k]];
            // Consecutive cells are neighbours one pitch apart, all in the same direction.
            for (int k = 1; k < line.length; ++k) {
                const auto& a = tiles[line.cells[k - 1]];
                const auto& b = tiles[line.cells[k]];
                const auto& first = tiles[line.cells[0]];
                const auto& second = tiles[line.cells[1]];
                EXPECT_NEAR(std::hypot(double(b.x - a.x), double(b.y - a.y)), 60.0, 1.5) << Letters(line);
                // The distance alone would let a line bend, since a turn of 60 degrees still leads
                // to a neighbour one pitch away. Comparing both offsets with those of the line's
                // first step rules that out.
                EXPECT_NEAR(double(b.x - a.x), double(second.x - first.x), 1.0) << Letters(line);
                EXPECT_NEAR(double(b.y - a.y), double(second.y - first.y), 1.0) << Letters(line);
            }
        }
        // The five lines of one direction have 3, 4, 5, 4 and 3 cells, 19 together. That they
        // split the board without overlap is why five line sums add up to the total of all
        // numbers.
        EXPECT_EQ(covered, (std::array<int, kMagicCells>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}))
            << "direction " << direction;
    }
    EXPECT_EQ(lengths, (std::map<int, int>{{3, 6}, {4, 6}, {5, 3}}));
}

TEST_P(Orientation, CornerHintLettersAreTheCornersAndCIsTheCentre) {
    const auto shortLines = LinesOfLength(GetParam(), 3);
    const auto longLines = LinesOfLength(GetParam(), 5);
    std::string corners;
    for (int cell = 0; cell < kMagicCells; ++cell)
        if (shortLines[cell] == 2) corners += static_cast<char>('A' + cell);
    EXPECT_EQ(corners, "AENORS");
    // Index 2 is the letter C. If no cell lay on three long lines, find would give the end and the
    // difference would be 19.
    EXPECT_EQ(std::find(longLines.begin(), longLines.end(), 3) - longLines.begin(), 2);
}

INSTANTIATE_TEST_SUITE_P(Both, Orientation, testing::ValuesIn(kOrientations), [](const auto& info) {
    return info.param == TOrientation::LongRow ? "LongRow" : "LongColumn";
});

TEST(MagicLines, BothOrientationsJoinTheSameCells) {
    auto sets = [](TOrientation orientation) {
        std::set<std::string> letters;
        for (const TMagicLine& line : MagicLines(orientation)) {
            // The printed line has one character before its letters, which substr skips. Sorting
            // the letters makes a line read from either end count as the same one.
            std::string s = Letters(line).substr(1, static_cast<std::size_t>(line.length));
            std::sort(s.begin(), s.end());
            letters.insert(s);
        }
        return letters;
    };
    EXPECT_EQ(sets(TOrientation::LongRow), sets(TOrientation::LongColumn));
    EXPECT_EQ(sets(TOrientation::LongRow).count("ABCDE"), 1u);
}

// The numbers from L to L + 18 add up to 19L + 171, shared by the five lines of a direction. L = 1
// gives 190 / 5 = 38 and L = -4 gives 95 / 5 = 19, while L = 2 gives 209, which five does not
// divide.
TEST(MagicLineSum, WholeOnlyForLowestOneModuloFive) {
    const std::map<int, std::optional<int>> cases = {
        {1, 38},    {-4, 19},          {-9, 0},           {-14, -19},         {-19, -38},         {6, 57},
        {-24, -57}, {0, std::nullopt}, {2, std::nullopt}, {-5, std::nullopt}, {-1, std::nullopt},
    };
    for (const auto& [lowest, sum] : cases) EXPECT_EQ(MagicLineSum(lowest), sum) << "from " << lowest;
}

struct TRangeFact {
    int lowest;
    std::size_t arrangements;
};

class Range : public testing::TestWithParam<TRangeFact> {};

TEST_P(Range, HasItsNumberOfArrangementsEachMagicAndDistinct) {
    const auto [lowest, expected] = GetParam();
    for (TOrientation orientation : kOrientations) {
        const std::vector<TArrangement> all = EnumerateArrangements(lowest, orientation);
        EXPECT_EQ(all.size(), expected) << "from " << lowest << " " << orientation;
        EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
        // Equal arrangements stand side by side in a sorted list, so comparing neighbours is
        // enough to find a repeat. This relies on the order checked just before.
        EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << "a repeat";
        for (const TArrangement& a : all) EXPECT_TRUE(IsMagic(a, lowest, orientation));
        EXPECT_EQ(MagicArrangements(lowest, orientation), all);
    }
}

// -14 is -4 negated, -19 is 1 negated, and -9 is its own negation: the enumeration fixes its
// choice of one arrangement per symmetry orbit by the smallest corner, which negation does not keep.
TEST_P(Range, NegatedIsTheMirrorRange) {
    const int lowest = GetParam().lowest;
    std::vector<TArrangement> negated;
    // Taken by value, because the loop negates the numbers and the list itself must keep its own.
    for (TArrangement a : MagicArrangements(lowest)) {
        for (int& v : a) v = -v;
        negated.push_back(a);
    }
    // Negating turns the dictionary order round, so the list has to be sorted again before it can
    // equal the other range's list. For -4 to 14 that other range is -14 to 4, with lowest number
    // 4 - 18 = -14.
    std::sort(negated.begin(), negated.end());
    EXPECT_EQ(negated, MagicArrangements(-lowest - 18));
}

INSTANTIATE_TEST_SUITE_P(Facts, Range,
                         testing::Values(TRangeFact{1, 12}, TRangeFact{-4, 432}, TRangeFact{-9, 312},
                                         TRangeFact{-14, 432}, TRangeFact{-19, 12}, TRangeFact{6, 0}, TRangeFact{11, 0},
                                         TRangeFact{16, 0}, TRangeFact{21, 0}, TRangeFact{-24, 0}, TRangeFact{-29, 0},
                                         TRangeFact{3, 0}),
                         [](const auto& info) {
                             const int a = info.param.lowest;
                             // Test names may hold letters and digits but no minus sign, so -4
                             // becomes Minus4 and 6 becomes From6.
                             return (a < 0 ? "Minus" : "From") + std::to_string(std::abs(a));
                         });

TEST(Arrangements, OneToNineteenHasFiveAtTheCentreAndNoSingleGivenIsUnique) {
    for (const TArrangement& a : MagicArrangements(1)) EXPECT_EQ(a[2], 5);
    for (int lowest : {1, -4, -9, -14, -19})
        for (int cell = 0; cell < kMagicCells; ++cell)
            for (int v = lowest; v < lowest + kMagicValues; ++v) {
                TCellValues givens;
                givens[cell] = v;
                // Every cell lies on a mirror axis of the hexagon. Reflecting an answer in that
                // axis keeps the given and yields a second answer, so the count is 0 or at least
                // 2.
                EXPECT_NE(CountAgreeing(givens, lowest), 1)
                    << "from " << lowest << ": " << char('A' + cell) << "=" << v;
            }
}

TEST(Arrangements, OneHundredThirtyTwoOfTheCellPairsForceTheAnswer) {
    const auto& all = MagicArrangements(1);
    int unique = 0, pairs = 0;
    for (int i = 0; i < kMagicCells; ++i)
        for (int j = i + 1; j < kMagicCells; ++j) {
            ++pairs;
            // The twelve arrangements are images of one; a pair forces the answer for one of them
            // exactly when it does for all, that is when no two show the same numbers there.
            std::set<std::pair<int, int>> shown;
            for (const TArrangement& a : all) shown.insert({a[i], a[j]});
            TCellValues givens;
            givens[i] = all[0][i];
            givens[j] = all[0][j];
            const bool forces = CountAgreeing(givens, 1) == 1;
            EXPECT_EQ(forces, shown.size() == all.size()) << char('A' + i) << char('B' + j - 1);
            unique += forces;
        }
    EXPECT_EQ(pairs, 171);
    // A pair fails when both its cells lie on one mirror axis. Three axes through corners hold 5
    // cells and so 10 pairs each, three through edge middles hold 3 cells and 3 pairs each: 30 + 9
    // = 39, and 171 - 39 = 132.
    EXPECT_EQ(unique, 132);
}

TEST(CountAgreeing, CountsUpToTheLimitAndFindsTheAgreeingArrangement) {
    TCellValues none;
    EXPECT_EQ(CountAgreeing(none, -4), 432);
    // The last argument stops the count early, which suffices to tell one answer from several
    // without going through all 432.
    EXPECT_EQ(CountAgreeing(none, -4, TOrientation::LongRow, 2), 2);
    EXPECT_EQ(CountAgreeing(none, 6), 0);
    TCellValues outOfRange;
    outOfRange[0] = 20;
    // A given outside the range is no error here. It agrees with no arrangement, so the count is 0
    // and FirstAgreeing is empty.
    EXPECT_EQ(CountAgreeing(outOfRange, 1), 0);
    EXPECT_FALSE(FirstAgreeing(outOfRange, 1));

    const TCellValues hints = CornerHints();
    ASSERT_EQ(CountAgreeing(hints, 1), 1);
    const auto answer = FirstAgreeing(hints, 1);
    ASSERT_TRUE(answer);
    for (int cell = 0; cell < kMagicCells; ++cell) {
        if (hints[cell]) {
            EXPECT_EQ((*answer)[cell], *hints[cell]);
        }
    }
}

// The steps fill only cells the answer agrees with, and the values they report are the answer's.
void ExpectSound(const TDeduction& d, const TArrangement& answer) {
    for (int cell = 0; cell < kMagicCells; ++cell)
        if (d.values[cell]) {
            EXPECT_EQ(*d.values[cell], answer[cell]) << char('A' + cell);
        }
    for (const TDeductionStep& step : d.steps) {
        if (step.rule == TRule::Trial) {
            // A trial step reports the number it has ruled out for the cell, not one it places, so
            // here the value must differ from the answer.
            EXPECT_NE(*step.value, answer[step.cell]) << step;
        } else if (step.value && step.cell >= 0) {
            EXPECT_EQ(*step.value, answer[step.cell]) << step;
        }
    }
}

TEST(Deduce, CornerHintSheetFirstRuleFillsTheEdgeMiddlesThenLineSumsFinishIt) {
    const TCellValues hints = CornerHints();
    const TArrangement answer = *FirstAgreeing(hints, 1);
    const auto shortLines = LinesOfLength(TOrientation::LongRow, 3);

    const TDeduction first = Deduce(hints, 1, TOrientation::LongRow, TRule::LastInLine);
    EXPECT_FALSE(first.solved);
    EXPECT_FALSE(first.contradiction);
    // The six corners leave one gap in each short line, which the rule fills. The other lines then
    // still have two or three inner cells open, so the rule stops with the seven inner cells
    // empty.
    for (int cell = 0; cell < kMagicCells; ++cell)
        EXPECT_EQ(first.values[cell].has_value(), shortLines[cell] >= 1) << char('A' + cell);
    EXPECT_EQ(first.steps.size(), 6u);
    ExpectSound(first, answer);

    for (TRule strongest : {TRule::LineSums, TRule::OnlyCell, TRule::Trial}) {
        const TDeduction full = Deduce(hints, 1, TOrientation::LongRow, strongest);
        EXPECT_TRUE(full.solved) << strongest;
        ExpectSound(full, answer);
        // More steps than the 13 empty tiles, since Deduce also records steps that place no
        // number. GradePuzzle below counts placed numbers instead.
        EXPECT_GE(full.steps.size(), 20u);
        EXPECT_LE(full.steps.size(), 35u);
    }
    const auto grade = GradePuzzle(hints, 1);
    ASSERT_TRUE(grade);
    EXPECT_EQ(grade->level, TLevel::Medium);
    EXPECT_EQ(grade->rule, TRule::LineSums);
    EXPECT_EQ(grade->technique, TTechnique::WhereLinesCross);
    EXPECT_EQ(grade->steps, 13) << "one number placed per empty tile";
}

TEST(Deduce, ReportsBrokenGivens) {
    TCellValues clash;  // A and its edge neighbour F leave N = 38 - 37 = 1, already in B
    clash[0] = 19;
    clash[5] = 18;
    clash[1] = 1;
    EXPECT_TRUE(Deduce(clash, 1).contradiction);
    TCellValues twice;
    twice[0] = 7;
    // Index 9 is J. A number may stand once on the whole board, so the repeat is a contradiction
    // whether or not a line joins the two cells.
    twice[9] = 7;
    EXPECT_TRUE(Deduce(twice, 1).contradiction);
    EXPECT_FALSE(GradePuzzle(twice, 1));
    EXPECT_FALSE(GradePuzzle(TCellValues{}, 1)) << "twelve answers";
}

TEST(Levels, NamesRoundTripInAnyCaseAndRulesMapToLevels) {
    for (TLevel level : kAllLevels) {
        EXPECT_EQ(LevelFromName(LevelName(level)), level);
        // StrongestRule and RuleLevel have to agree in both directions, or a puzzle made for one
        // level would be graded as another.
        EXPECT_EQ(RuleLevel(StrongestRule(level)), level);
    }
    const std::pair<std::string_view, TLevel> named[] = {{"Easy", TLevel::Easy},
                                                         {"MEDIUM", TLevel::Medium},
                                                         {"hArD", TLevel::Hard},
                                                         {"Expert", TLevel::Expert},
                                                         {"CHALLENGE", TLevel::Challenge}};
    for (const auto& [name, level] : named) EXPECT_EQ(LevelFromName(name), level) << name;
    // Names must match whole, so a trailing blank, a longer word and a cut-off one fail. The last
    // name is split into two literals because the letter a is a hex digit and would otherwise be
    // read as part of the escape.
    for (std::string_view name : {"", "medium ", "hardest", "expert\n", "climb", "challeng",
                                  "\xC9"
                                  "asy"})
        EXPECT_FALSE(LevelFromName(name)) << name;
    EXPECT_EQ(RuleLevel(TRule::Trial), TLevel::Hard);
    EXPECT_EQ(RuleLevel(TRule::DeepTrial), TLevel::Expert);
    EXPECT_EQ(RuleLevel(TRule::Search), TLevel::Challenge);
    EXPECT_EQ(RuleName(TRule::LastInLine), "last cell of a line");
    EXPECT_EQ(RuleName(TRule::DeepTrial), "trial two steps deep");
    EXPECT_EQ(LevelLabel(TLevel::Challenge), "challenge: may need trying cases");
    EXPECT_EQ(LevelLabel(TLevel::Hard), "hard");
}

}  // namespace
}  // namespace tessaly
