// SPDX-License-Identifier: GPL-3.0-or-later
// The board's words: what a screen reader hears and what the clipboard's text says come from
// one describer, so one table pins both, hint order included.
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

struct WordsCase {
    const char* what;
    std::optional<TBoardSettings> settings;
    const char* spoken;
    const char* line;
};

TBoardSettings Board(TTileShape shape, int sizeIndex, std::int32_t diameter, TOrientation orientation,
                     bool hints = false) {
    return TBoardSettings{shape, sizeIndex, diameter, orientation, hints};
}

constexpr auto kRound = TTileShape::Circles;
constexpr auto kHex = TTileShape::Hexagons;
constexpr auto kRow = TOrientation::LongRow;
constexpr auto kColumn = TOrientation::LongColumn;
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

const WordsCase kCases[] = {
    {"empty field", std::nullopt, "Empty field", "Tessaly: empty field"},
    {"default", Board(kRound, 2, 36, kRow), "19 round tiles, 36 pixels across, long row",
     "Tessaly: 19 round tiles, 36 px, long row"},
    {"one tile", Board(kHex, 0, 36, kRow), "1 hexagonal tile, 36 pixels across, long row",
     "Tessaly: 1 hexagonal tile, 36 px, long row"},
    {"odd diameter draws r = D div 2", Board(kRound, 2, 37, kRow),
     "19 round tiles, diameter 37 pixels, drawn 36 pixels across, long row",
     "Tessaly: 19 round tiles, 37 px, long row"},
    {"negative, odd", Board(kHex, 5, -7, kColumn),
     "91 hexagonal tiles, diameter -7 pixels, drawn 6 pixels across, long column, turned half a turn about the centre",
     "Tessaly: 91 hexagonal tiles, -7 px, long column"},
    {"most negative", Board(kHex, 0, kMin, kColumn),
     "1 hexagonal tile, diameter -2147483648 pixels, drawn 2147483648 pixels across, long column, turned half a turn "
     "about the centre",
     "Tessaly: 1 hexagonal tile, -2147483648 px, long column"},
    {"largest", Board(kRound, 2, kMax, kRow),
     "19 round tiles, diameter 2147483647 pixels, drawn 2147483646 pixels across, long row",
     "Tessaly: 19 round tiles, 2147483647 px, long row"},
    {"D = 0", Board(kRound, 5, 0, kRow), "91 round tiles, diameter 0 pixels, drawn with no size at the centre",
     "Tessaly: 91 round tiles, 0 px, long row"},
    {"D = 1", Board(kHex, 1, 1, kColumn), "7 hexagonal tiles, diameter 1 pixel, drawn with no size at the centre",
     "Tessaly: 7 hexagonal tiles, 1 px, long column"},
    {"D = -1", Board(kHex, 1, -1, kColumn), "7 hexagonal tiles, diameter -1 pixel, drawn with no size at the centre",
     "Tessaly: 7 hexagonal tiles, -1 px, long column"},
    // Clockwise on the page from tile A: the long column is the long row mirrored, so its
    // hints run the other way round; a half turn keeps the order.
    {"puzzle, long row", Board(kRound, 2, 36, kRow, true),
     "Puzzle sheet: 19 round tiles, 36 pixels across, long row; corner hints 10, 16, 3, 18, 9 and 15",
     "Tessaly: 19-tile magic hexagon puzzle sheet, hints 10 16 3 18 9 15"},
    {"puzzle, long column", Board(kHex, 2, 24, kColumn, true),
     "Puzzle sheet: 19 hexagonal tiles, 24 pixels across, long column; corner hints 10, 15, 9, 18, 3 and 16",
     "Tessaly: 19-tile magic hexagon puzzle sheet, hints 10 15 9 18 3 16"},
    {"puzzle, turned", Board(kHex, 2, -24, kColumn, true),
     "Puzzle sheet: 19 hexagonal tiles, diameter -24 pixels, drawn 24 pixels across, long column, turned half a turn "
     "about the centre; corner hints 10, 15, 9, 18, 3 and 16",
     "Tessaly: 19-tile magic hexagon puzzle sheet, hints 10 15 9 18 3 16"},
    {"puzzle, largest", Board(kRound, 2, kMax, kRow, true),
     "Puzzle sheet: 19 round tiles, diameter 2147483647 pixels, drawn 2147483646 pixels across, long row; corner hints "
     "10, 16, 3, 18, 9 and 15",
     "Tessaly: 19-tile magic hexagon puzzle sheet, hints 10 16 3 18 9 15"},
    // Every tile lies at the centre: the hints are read as the board would lie.
    {"puzzle, D = 0", Board(kRound, 2, 0, kRow, true),
     "Puzzle sheet: 19 round tiles, diameter 0 pixels, drawn with no size at the centre; corner hints 10, 16, 3, 18, 9 "
     "and 15",
     "Tessaly: 19-tile magic hexagon puzzle sheet, hints 10 16 3 18 9 15"},
};

TEST(BoardWords, SpokenAndClipboardFromOneTable) {
    for (const WordsCase& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SpokenBoard(c.settings), c.spoken);
        EXPECT_EQ(BoardLine(c.settings), c.line);
    }
}

// The order read off the board as drawn: each hint's angle about the centre, y down the page.
std::vector<std::string> DrawnOrder(const TBoardSettings& settings) {
    std::vector<std::pair<double, std::string>> hints;
    for (const TTilePlacement& tile : LayoutBoard(settings, 0, 0))
        if (HintLabel(tile.letter) != " ")
            hints.emplace_back(std::atan2(static_cast<double>(tile.y), static_cast<double>(tile.x)),
                               HintLabel(tile.letter));
    const double start = hints.front().first;
    for (auto& hint : hints) hint.first = std::fmod(hint.first - start + 4 * std::numbers::pi, 2 * std::numbers::pi);
    std::sort(hints.begin(), hints.end());
    std::vector<std::string> labels;
    for (const auto& hint : hints) labels.push_back(hint.second);
    return labels;
}

TEST(BoardWords, HintsClockwiseAsDrawnAtEverySize) {
    for (const TOrientation orientation : {kRow, kColumn})
        for (const std::int32_t diameter : {2, 3, 5, 36, 1000, 123456789, kMax, -2, -37, kMin}) {
            SCOPED_TRACE(testing::Message() << orientation << " D=" << diameter);
            const TBoardSettings settings = Board(kHex, 2, diameter, orientation, true);
            EXPECT_EQ(HintsClockwise(settings), DrawnOrder(settings));
        }
    EXPECT_TRUE(HintsClockwise(Board(kRound, 2, 36, kRow, false)).empty());
}

}  // namespace
}  // namespace tessaly
