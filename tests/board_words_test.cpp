// SPDX-License-Identifier: GPL-3.0-or-later
// The board's words: the clipboard's line, and the facts a screen reader's description is made of,
// hint order included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "drawing/board_drawer.h"
#include "drawing/board_words.h"
#include "geometry/board.h"

namespace tessaly {
namespace {

// Compares the board's words with tables of expected results, and the order of the hints with one
// worked out separately from tile positions. BoardLine and BoardFacts take optional settings,
// where nothing means an empty field. DrawnOrder lays the board out and sorts the hints by angle,
// so HintsClockwise is checked against geometry instead of a fixed list.
struct LineCase {
    const char* what;
    std::optional<TBoardSettings> settings;
    const char* line;
};

// In the tables below, size index n stands for 3n(n + 1) + 1 tiles: 0 gives 1, 1 gives 7, 2 gives
// 19 and 5 gives 91.
TBoardSettings Board(TTileShape shape, int sizeIndex, std::int32_t diameter, TOrientation orientation,
                     bool hints = false) {
    return TBoardSettings{shape, sizeIndex, diameter, orientation, hints};
}

constexpr auto kRound = TTileShape::Circles;
constexpr auto kHex = TTileShape::Hexagons;
constexpr auto kRow = TOrientation::LongRow;
constexpr auto kColumn = TOrientation::LongColumn;
// The magnitude of kMin, 2147483648, does not fit in 32 bits, so its rows fail if a sign is
// dropped in 32-bit arithmetic.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The spoken words are put together in language/board_words_tr.cpp (tests/lang/board_words_tr_test.cpp).
const LineCase kLines[] = {
    {"empty field", std::nullopt, "Tessaly: empty field"},
    {"default", Board(kRound, 2, 36, kRow), "Tessaly: 19 round tiles, 36 px, long row"},
    {"one tile", Board(kHex, 0, 36, kRow), "Tessaly: 1 hexagonal tile, 36 px, long row"},
    {"odd diameter", Board(kRound, 2, 37, kRow), "Tessaly: 19 round tiles, 37 px, long row"},
    {"negative, odd", Board(kHex, 5, -7, kColumn), "Tessaly: 91 hexagonal tiles, -7 px, long column"},
    {"most negative", Board(kHex, 0, kMin, kColumn), "Tessaly: 1 hexagonal tile, -2147483648 px, long column"},
    {"largest", Board(kRound, 2, kMax, kRow), "Tessaly: 19 round tiles, 2147483647 px, long row"},
    {"D = 0", Board(kRound, 5, 0, kRow), "Tessaly: 91 round tiles, 0 px, long row"},
    {"D = -1", Board(kHex, 1, -1, kColumn), "Tessaly: 7 hexagonal tiles, -1 px, long column"},
    {"puzzle, long row", Board(kRound, 2, 36, kRow, true),
     "Tessaly: 19-tile magic hexagon puzzle sheet, hints 10 16 3 18 9 15"},
    {"puzzle, long column", Board(kHex, 2, 24, kColumn, true),
     "Tessaly: 19-tile magic hexagon puzzle sheet, hints 10 15 9 18 3 16"},
    {"puzzle, turned", Board(kHex, 2, -24, kColumn, true),
     "Tessaly: 19-tile magic hexagon puzzle sheet, hints 10 15 9 18 3 16"},
};

TEST(BoardWords, ClipboardLine) {
    for (const LineCase& c : kLines) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BoardLine(c.settings), c.line);
    }
}

// What a screen reader is told: the diameter as given and as drawn (2 × |D div 2|), and the half
// turn of a negative one, past the 32-bit range too.
TEST(BoardWords, FactsOfTheDrawnBoard) {
    struct FactsCase {
        const char* what;
        TBoardSettings settings;
        // The rows give, in order, tile count, shape, diameter as given and as drawn, orientation,
        // half turn, puzzle flag and hints.
        TBoardFacts facts;
    };
    // The division truncates toward zero: -7 div 2 is -3, so 6 is drawn, and kMax comes out one
    // smaller, as 2147483646.
    const FactsCase cases[] = {
        {"as drawn", Board(kRound, 2, 36, kRow), {19, kRound, 36, 36, kRow, false, false, {}}},
        {"odd", Board(kHex, 5, -7, kColumn), {91, kHex, -7, 6, kColumn, true, false, {}}},
        {"most negative", Board(kHex, 0, kMin, kColumn), {1, kHex, kMin, 2147483648, kColumn, true, false, {}}},
        {"largest", Board(kRound, 2, kMax, kRow), {19, kRound, kMax, 2147483646, kRow, false, false, {}}},
        // -1 div 2 is 0: no size, and nothing to turn.
        {"D = -1", Board(kHex, 1, -1, kColumn), {7, kHex, -1, 0, kColumn, false, false, {}}},
        {"puzzle",
         Board(kHex, 2, -24, kColumn, true),
         {19, kHex, -24, 24, kColumn, true, true, {"10", "15", "9", "18", "3", "16"}}},
    };
    // An empty field has no facts at all, not facts filled with zeros.
    EXPECT_EQ(BoardFacts(std::nullopt), std::nullopt);
    for (const FactsCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BoardFacts(c.settings), c.facts);
    }
}

// The order read off the board as drawn: each hint's angle about the centre, y down the page.
std::vector<std::string> DrawnOrder(const TBoardSettings& settings) {
    // The angle comes first in each pair, so the plain sort below orders by angle.
    std::vector<std::pair<double, std::string>> hints;
    // With the centre at (0, 0), a tile's x and y are already its offsets from the centre. A label
    // of one space marks a tile without a hint.
    for (const TTilePlacement& tile : LayoutBoard(settings, 0, 0))
        if (HintLabel(tile.letter) != " ")
            hints.emplace_back(std::atan2(static_cast<double>(tile.y), static_cast<double>(tile.x)),
                               HintLabel(tile.letter));
    // The first hint in layout order is the start. The settings must have hints, or front() would
    // read an empty vector.
    const double start = hints.front().first;
    // As y points down, a growing angle runs clockwise. Adding two full turns keeps the fmod
    // argument positive: a start of 90° and a hint at -150° give -240 + 720 = 480, hence 120°. The
    // start itself becomes 0 and sorts first.
    for (auto& hint : hints) hint.first = std::fmod(hint.first - start + 4 * std::numbers::pi, 2 * std::numbers::pi);
    std::sort(hints.begin(), hints.end());
    std::vector<std::string> labels;
    for (const auto& hint : hints) labels.push_back(hint.second);
    return labels;
}

TEST(BoardWords, HintsClockwiseAsDrawnAtEverySize) {
    // Each diameter here is drawn at 2 px or more, so the tiles have angles to compare; 0, 1 and
    // -1 would be drawn at size 0.
    for (const TOrientation orientation : {kRow, kColumn})
        for (const std::int32_t diameter : {2, 3, 5, 36, 1000, 123456789, kMax, -2, -37, kMin}) {
            SCOPED_TRACE(testing::Message() << orientation << " D=" << diameter);
            const TBoardSettings settings = Board(kHex, 2, diameter, orientation, true);
            EXPECT_EQ(HintsClockwise(settings), DrawnOrder(settings));
        }
    // Checked directly, since DrawnOrder cannot take a board without hints.
    EXPECT_TRUE(HintsClockwise(Board(kRound, 2, 36, kRow, false)).empty());
}

}  // namespace
}  // namespace tessaly
