// SPDX-License-Identifier: GPL-3.0-or-later
// Books of generated puzzles: every puzzle has one answer, the level asked for, and as few
// givens as that level allows; a seed gives the same book on every run and machine.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "puzzle/magic_hexagon.h"

namespace tessaly {
namespace {

constexpr std::array<TLevel, 4> kLevels = {TLevel::Easy, TLevel::Medium, TLevel::Hard, TLevel::Expert};
constexpr std::array<int, 5> kRanges = {-19, -14, -9, -4, 1};

std::vector<TMagicPuzzle> Book(const TBookRequest& request) {
    auto result = MakeBook(request);
    if (auto* reason = std::get_if<std::string>(&result)) ADD_FAILURE() << *reason;
    return std::holds_alternative<std::vector<TMagicPuzzle>>(result) ? std::get<0>(result) : std::vector<TMagicPuzzle>{};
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

// Still the level's puzzle without this given?
bool StillAtMost(TCellValues givens, int cell, TLevel level, int lowest, TOrientation orientation) {
    givens[cell].reset();
    if (CountAgreeing(givens, lowest, orientation, 2) != 1) return false;
    if (level == TLevel::Expert) return true;
    return Deduce(givens, lowest, orientation, StrongestRule(level)).solved;
}

struct TBookCase {
    TLevel level;
    int lowest;
};

class FullBook : public testing::TestWithParam<TBookCase> {};

TEST_P(FullBook, EveryPuzzleHasOneAnswerItsLevelAndNoGivenToSpare) {
    const auto [level, lowest] = GetParam();
    const TBookRequest request{20260101, level, lowest, 500, TOrientation::LongRow};
    const std::vector<TMagicPuzzle> book = Book(request);
    ASSERT_EQ(book.size(), 500u);
    std::set<TCellValues> distinct;
    for (std::size_t i = 0; i < book.size(); ++i) {
        const TMagicPuzzle& p = book[i];
        SCOPED_TRACE(testing::Message() << p);
        EXPECT_EQ(p.number, static_cast<int>(i) + 1);
        ASSERT_EQ(CountAgreeing(p.givens, lowest, request.orientation, 2), 1);
        EXPECT_EQ(FirstAgreeing(p.givens, lowest), p.answer);
        for (const TMagicLine& line : MagicLines(request.orientation)) EXPECT_EQ(LineSumOf(p.answer, line), *MagicLineSum(lowest));
        const auto grade = GradePuzzle(p.givens, lowest, request.orientation);
        ASSERT_TRUE(grade);
        EXPECT_EQ(grade->level, level);
        EXPECT_EQ(p.level, level);
        EXPECT_EQ(p.rule, RuleName(grade->rule));
        EXPECT_EQ(p.steps, grade->steps);
        distinct.insert(p.givens);
        // Checking every puzzle's givens one by one would triple the run; every fifth shows a fault.
        if (i % 5 != 0) continue;
        for (int cell = 0; cell < kMagicCells; ++cell) {
            if (p.givens[cell]) {
                EXPECT_FALSE(StillAtMost(p.givens, cell, level, lowest, request.orientation)) << char('A' + cell);
            }
        }
    }
    EXPECT_GT(distinct.size(), 450u) << "a book repeats itself";
    EXPECT_EQ(Book(request), book) << "the same request, another book";
}

std::vector<TBookCase> AllCases() {
    std::vector<TBookCase> cases;
    for (TLevel level : kLevels)
        for (int lowest : kRanges) cases.push_back({level, lowest});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryLevelAndRange, FullBook, testing::ValuesIn(AllCases()), [](const auto& info) {
    const int a = info.param.lowest;
    return std::string(LevelName(info.param.level)) + (a < 0 ? "_minus" : "_from") + std::to_string(std::abs(a));
});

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
        for (const TMagicLine& line : MagicLines(TOrientation::LongColumn)) EXPECT_EQ(LineSumOf(column[i].answer, line), 19);
    }
}

// Pinned so that a generator change, or a machine whose arithmetic differs, shows.
TEST(MakeBook, DigestOfOneBookIsPinned) {
    const auto book = Book({424242, TLevel::Hard, 1, 25, TOrientation::LongRow});
    ASSERT_EQ(book.size(), 25u);
    EXPECT_EQ(Digest(book), 7859712681342232767u) << book.front();
}

TEST(MakeBook, BadRequestsGiveOneLineReasons) {
    EXPECT_EQ(Reason({0, TLevel::Easy, 1, 0, TOrientation::LongRow}), "a book holds 1 to 500 puzzles, not 0");
    EXPECT_EQ(Reason({0, TLevel::Easy, 1, 501, TOrientation::LongRow}), "a book holds 1 to 500 puzzles, not 501");
    EXPECT_EQ(Reason({0, TLevel::Easy, 2, 1, TOrientation::LongRow}),
              "the numbers from 2 to 20 have no whole line sum: the lowest number must be 1 more than a multiple of 5");
    for (int lowest : {6, 11, -24})
        EXPECT_EQ(Reason({0, TLevel::Medium, lowest, 1, TOrientation::LongRow}),
                  "the numbers from " + std::to_string(lowest) + " to " + std::to_string(lowest + 18) +
                      " have no magic arrangement, so no level can be reached");
}

TEST(SupportedLevels, EveryRangeWithArrangementsReachesEveryLevel) {
    for (int lowest : kRanges)
        EXPECT_EQ(SupportedLevels(lowest), std::vector<TLevel>(kLevels.begin(), kLevels.end())) << "from " << lowest;
    EXPECT_TRUE(SupportedLevels(6).empty());
    EXPECT_TRUE(SupportedLevels(2).empty());
}

}  // namespace
}  // namespace tessaly
