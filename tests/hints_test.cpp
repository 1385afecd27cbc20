// SPDX-License-Identifier: GPL-3.0-or-later
// The hints of the puzzle sheet must be the corners of the one magic hexagon: every line
// of the 19-tile board, as laid out, sums to 38.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "drawing/board_drawer.h"
#include "geometry/board.h"

namespace tessaly {
namespace {

struct Board {
    std::vector<TTilePlacement> tiles;
    std::vector<std::vector<int>> lines;  // tile indices of every straight line
};

// Lines are read off the placements alone: along each of the three lattice directions
// (the long line's step, and the steps to the first tiles of the neighbouring line),
// tiles on one line share the cross product with that direction.
Board ReadBoard(TOrientation orientation) {
    TBoardSettings s;
    s.orientation = orientation;
    Board board{LayoutBoard(s, 473, 481), {}};
    const auto& t = board.tiles;
    const std::array<std::pair<std::int64_t, std::int64_t>, 3> directions = {{
        {t[1].x - t[0].x, t[1].y - t[0].y},  // A to B
        {t[5].x - t[0].x, t[5].y - t[0].y},  // A to F
        {t[6].x - t[0].x, t[6].y - t[0].y},  // A to G
    }};
    for (const auto& [dx, dy] : directions) {
        std::map<std::int64_t, std::vector<int>> byKey;
        for (int i = 0; i < static_cast<int>(t.size()); ++i) byKey[dy * t[i].x - dx * t[i].y].push_back(i);
        for (auto& [key, line] : byKey) board.lines.push_back(line);
    }
    return board;
}

// Every arrangement of 1..19 whose lines all sum to 38 and that agrees with `fixed`
// (0 = free) on the tiles it names.
std::vector<std::array<int, 19>> Solve(const Board& board, const std::array<int, 19>& fixed) {
    std::vector<std::array<int, 19>> solutions;
    std::array<int, 19> value = fixed;
    std::array<bool, 20> used{};
    for (int v : fixed)
        if (v) used[v] = true;
    std::vector<std::vector<int>> linesOf(19);
    for (std::size_t l = 0; l < board.lines.size(); ++l)
        for (int i : board.lines[l]) linesOf[i].push_back(static_cast<int>(l));

    // A line with one open tile fixes that tile's value, which must still be free.
    auto consistent = [&](int tile) {
        for (int l : linesOf[tile]) {
            int sum = 0, open = 0;
            for (int i : board.lines[l]) {
                sum += value[i];
                open += value[i] == 0;
            }
            const int rest = 38 - sum;
            if (rest < 0 || (open == 0 && rest != 0) || (open == 1 && (rest > 19 || rest < 1 || used[rest])))
                return false;
        }
        return true;
    };
    // Visit the outer ring first, walking round it, so that its edge lines fill up early.
    std::vector<int> order(19);
    for (int i = 0; i < 19; ++i) order[i] = i;
    const auto& t = board.tiles;
    auto ring = [&](int i) { return std::llround(std::hypot(t[i].x - 236.0, t[i].y - 240.0) / 30); };
    auto angle = [&](int i) { return std::atan2(t[i].y - 240.0, t[i].x - 236.0); };
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return ring(a) != ring(b) ? ring(a) > ring(b) : angle(a) < angle(b); });
    auto search = [&](auto& self, int step) -> void {
        if (step == 19) {
            solutions.push_back(value);
            return;
        }
        const int tile = order[step];
        if (fixed[tile]) {
            if (consistent(tile)) self(self, step + 1);
            return;
        }
        // A line whose other tiles are all placed leaves this tile one value only.
        int forced = 0;
        for (int l : linesOf[tile]) {
            int sum = 0, open = 0;
            for (int i : board.lines[l]) {
                sum += value[i];
                open += value[i] == 0;
            }
            if (open == 1) forced = 38 - sum;
        }
        for (int v = forced ? forced : 1; v <= (forced ? forced : 19); ++v) {
            if (v < 1 || v > 19 || used[v]) continue;
            used[v] = true, value[tile] = v;
            if (consistent(tile)) self(self, step + 1);
            used[v] = false, value[tile] = 0;
        }
    };
    search(search, 0);
    return solutions;
}

class MagicHexagon : public testing::TestWithParam<TOrientation> {};

TEST_P(MagicHexagon, BoardHasFifteenLinesOfThreeToFiveTiles) {
    const Board board = ReadBoard(GetParam());
    ASSERT_EQ(board.lines.size(), 15u);
    std::map<std::size_t, int> lengths;
    for (const auto& line : board.lines) ++lengths[line.size()];
    EXPECT_EQ(lengths, (std::map<std::size_t, int>{{3, 6}, {4, 6}, {5, 3}}));
}

TEST_P(MagicHexagon, HintsSitExactlyOnTheCornersAndAllowOneSolution) {
    const Board board = ReadBoard(GetParam());
    std::array<int, 19> shortLines{};
    for (const auto& line : board.lines)
        if (line.size() == 3)
            for (int i : line) ++shortLines[i];
    std::array<int, 19> hints{};
    for (int i = 0; i < 19; ++i) {
        const std::string& label = HintLabel(board.tiles[i].letter);
        const bool corner = shortLines[i] == 2;
        // Corner tiles lie on two of the six three-tile lines; they alone carry numbers.
        EXPECT_EQ(label != " ", corner) << "tile " << board.tiles[i] << " label '" << label << "'";
        if (label != " ") hints[i] = std::stoi(label);
    }

    EXPECT_EQ(Solve(board, std::array<int, 19>{}).size(), 12u) << "the magic hexagon has 12 arrangements";
    const auto solutions = Solve(board, hints);
    ASSERT_EQ(solutions.size(), 1u);
    for (const auto& line : board.lines) {
        int sum = 0;
        for (int i : line) sum += solutions[0][i];
        EXPECT_EQ(sum, 38);
    }
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, MagicHexagon,
                         testing::Values(TOrientation::LongRow, TOrientation::LongColumn), [](const auto& info) {
                             return info.param == TOrientation::LongRow ? "LongRow" : "LongColumn";
                         });

TEST(HintLabel, CornerLettersCarryTheirNumbersAndEveryOtherCodeABlank) {
    const std::map<unsigned char, std::string> corners = {{'A', "10"}, {'E', "18"}, {'N', "16"},
                                                          {'O', "15"}, {'R', "3"},  {'S', "9"}};
    for (int code = 0; code < 256; ++code) {
        const auto letter = static_cast<unsigned char>(code);
        const auto it = corners.find(letter);
        EXPECT_EQ(HintLabel(letter), it == corners.end() ? " " : it->second) << "code " << code;
    }
}

}  // namespace
}  // namespace tessaly
