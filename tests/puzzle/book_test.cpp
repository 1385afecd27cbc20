// SPDX-License-Identifier: GPL-3.0-or-later
// Books of generated puzzles: every puzzle has one answer, the level asked for, and as few
// givens as that level allows; a seed gives the same book on every run and machine.
#include <gtest/gtest.h>

#include <numeric>
#include <sstream>
#include <string>

#include "puzzle/magic_hexagon.h"
#include "puzzle/random.h"
#include "puzzle/tables.h"
#include "puzzle/teaching.h"

namespace tessaly {
namespace {

std::vector<TMagicPuzzle> Book(const TBookRequest& request) {
    auto result = MakeBook(request);
    if (auto* reason = std::get_if<std::string>(&result)) ADD_FAILURE() << *reason;
    return std::holds_alternative<std::vector<TMagicPuzzle>>(result) ? std::get<0>(result)
                                                                     : std::vector<TMagicPuzzle>{};
}

std::string Reason(const TBookRequest& request) {
    auto result = MakeBook(request);
    return std::holds_alternative<std::string>(result) ? std::get<std::string>(result) : "a book";
}

// FNV-1a, 64 bit, over the printed book.
std::uint64_t Digest(const std::vector<TMagicPuzzle>& book) {
    std::ostringstream out;
    for (const TMagicPuzzle& p : book) out << p << "\n";
    std::uint64_t hash = 0xCBF29CE484222325u;
    for (unsigned char c : out.str()) hash = (hash ^ c) * 0x100000001B3u;
    return hash;
}

int LineSumOf(const TArrangement& answer, const TMagicLine& line) {
    int sum = 0;
    for (int k = 0; k < line.length; ++k) sum += answer[line.cells[k]];
    return sum;
}

TEST(MakeBook, SeedsLevelsAndOrientationsGiveDifferentBooks) {
    const TBookRequest base{1, TLevel::Hard, -4, 30, TOrientation::LongRow};
    TBookRequest other = base;
    other.seed = 2;
    EXPECT_NE(Book(base), Book(other));
    other = base;
    other.level = TLevel::Medium;
    EXPECT_NE(Book(base), Book(other));

    // The letters' lines are the same sets in both layouts, so a seed gives the same puzzles; the
    // lines are numbered in another order, so the engine may take another number of steps.
    other = base;
    other.orientation = TOrientation::LongColumn;
    const auto row = Book(base);
    const auto column = Book(other);
    ASSERT_EQ(column.size(), row.size());
    for (std::size_t i = 0; i < row.size(); ++i) {
        EXPECT_EQ(column[i].givens, row[i].givens);
        EXPECT_EQ(column[i].answer, row[i].answer);
        EXPECT_EQ(column[i].rule, row[i].rule);
        for (const TMagicLine& line : MagicLines(TOrientation::LongColumn))
            EXPECT_EQ(LineSumOf(column[i].answer, line), 19);
    }
}

// Expert puzzles are solved by the techniques alone: try and see more than once, or two steps deep,
// each try refuting a number the answer does not hold there.
TEST(MakeBook, ExpertPuzzlesNeedSeveralOrDeepTriesAndTheTechniquesSolveThem) {
    const auto book = Book({99, TLevel::Expert, -14, 500, TOrientation::LongRow});
    int deep = 0, several = 0;
    for (const TMagicPuzzle& p : book) {
        const std::vector<TTeachingStep> steps = TeachingSolution(p.givens, -14);
        ASSERT_FALSE(steps.empty()) << p;
        int tries = 0;
        bool deeper = false;
        for (const TTeachingStep& step : steps) {
            EXPECT_NE(step.conclusion, TConclusion::Reveal) << p;
            tries += step.technique == TTechnique::TryAndSee;
            deeper = deeper || step.technique == TTechnique::TryAndSeeDeep;
            EXPECT_LT(step.technique, TTechnique::TryBoth) << p;
            if (step.refuted) {
                EXPECT_NE(step.refuted->number, p.answer[step.refuted->tile]) << p << " " << step;
            }
        }
        EXPECT_TRUE(deeper || tries > kHardTries) << p;
        deep += deeper;
        several += !deeper;
        EXPECT_EQ(p.rule, TechniqueName(deeper ? TTechnique::TryAndSeeDeep : TTechnique::TryAndSee));
    }
    EXPECT_GT(deep, 0);
    EXPECT_GT(several, 0);
}

TEST(MakeBook, ChallengePuzzlesNeedTryingBothCasesAndAreLabelledSo) {
    for (int lowest : {1, -9}) {
        for (const TMagicPuzzle& p : Book({5, TLevel::Challenge, lowest, 40, TOrientation::LongRow})) {
            EXPECT_FALSE(SolvedAtLevel(p.givens, lowest, TLevel::Expert)) << p;
            EXPECT_TRUE(GradeByTechniques(p.givens, lowest, TOrientation::LongRow, TTechnique::TryBoth).solved) << p;
            EXPECT_EQ(p.rule, TechniqueName(TTechnique::TryBoth));
            EXPECT_EQ(p.stars, 5);
        }
    }
}

// Challenge strikes its first givens by uniqueness alone where it can: it must leave what striking
// each given with the full question leaves, in the same order, and end at challenge where that does.
TEST(TryPuzzle, ChallengeLeavesWhatStrikingWithTheQuestionLeaves) {
    int made = 0;
    for (TOrientation orientation : {TOrientation::LongRow, TOrientation::LongColumn})
        for (int lowest : kMagicRanges) {
            const auto& tables = detail::RangeTables(lowest, orientation);
            for (std::uint64_t seed = 0; seed < 30; ++seed) {
                const TArrangement& answer = tables.arrangements[seed * 7 % tables.arrangements.size()];
                detail::TRandom random(seed);
                detail::TRandom same = random;
                const auto puzzle = detail::TryPuzzle(random, TLevel::Challenge, tables, orientation, answer);

                std::array<int, kMagicCells> order{};
                std::iota(order.begin(), order.end(), 0);
                for (int i = kMagicCells - 1; i > 0; --i)
                    std::swap(order[i], order[same.Below(static_cast<std::uint64_t>(i) + 1)]);
                TCellValues givens;
                for (int cell = 0; cell < kMagicCells; ++cell) givens[cell] = answer[cell];
                for (int cell : order) {
                    givens[cell].reset();
                    if (CountAgreeing(givens, lowest, orientation, 2) != 1 ||
                        !SolvedAtLevel(givens, lowest, TLevel::Challenge, orientation))
                        givens[cell] = answer[cell];
                }
                const auto grade = GradePuzzle(givens, lowest, orientation);
                ASSERT_TRUE(grade);
                ASSERT_EQ(puzzle.has_value(), grade->level == TLevel::Challenge) << lowest << " seed " << seed;
                if (!puzzle) continue;
                ++made;
                EXPECT_EQ(puzzle->givens, givens) << lowest << " seed " << seed;
                EXPECT_EQ(puzzle->steps, grade->steps);
                EXPECT_EQ(puzzle->effort, grade->effort);
                EXPECT_EQ(puzzle->stars, grade->stars);
            }
        }
    EXPECT_GT(made, 0);
}

// Pinned so that a generator change, or a machine whose arithmetic differs, shows.
TEST(MakeBook, DigestOfOneBookIsPinned) {
    const auto book = Book({424242, TLevel::Hard, 1, 25, TOrientation::LongRow});
    ASSERT_EQ(book.size(), 25u);
    EXPECT_EQ(Digest(book), 5438553863428331399u) << book.front();
}

TEST(MakeBook, BadRequestsGiveOneLineReasons) {
    EXPECT_EQ(Reason({0, TLevel::Easy, 1, 0, TOrientation::LongRow}), "a book holds 1 to 500 puzzles, not 0");
    EXPECT_EQ(Reason({0, TLevel::Easy, 1, 501, TOrientation::LongRow}), "a book holds 1 to 500 puzzles, not 501");
    EXPECT_EQ(Reason({0, static_cast<TLevel>(5), 1, 1, TOrientation::LongRow}), "unknown level 5");
    EXPECT_EQ(Reason({0, TLevel::Easy, 2, 1, TOrientation::LongRow}),
              "the numbers from 2 to 20 have no whole line sum: the lowest number must be 1 more than a multiple of 5");
    for (int lowest : {6, 11, -24})
        EXPECT_EQ(Reason({0, TLevel::Medium, lowest, 1, TOrientation::LongRow}),
                  "the numbers from " + std::to_string(lowest) + " to " + std::to_string(lowest + 18) +
                      " have no magic arrangement, so no level can be reached");
}

TEST(SupportedLevels, EveryRangeWithArrangementsReachesEveryLevel) {
    for (int lowest : kMagicRanges)
        EXPECT_EQ(SupportedLevels(lowest), std::vector<TLevel>(kAllLevels.begin(), kAllLevels.end()))
            << "from " << lowest;
    EXPECT_TRUE(SupportedLevels(6).empty());
    EXPECT_TRUE(SupportedLevels(2).empty());
}

}  // namespace
}  // namespace tessaly
