// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "geometry/board.h"
#include "geometry/outline.h"

namespace tessaly {
namespace {

constexpr int kW = 473, kH = 481;  // the window's drawing area, px

TBoardSettings Settings(int sizeIndex, std::int32_t diameter, TOrientation orientation = TOrientation::LongRow) {
    TBoardSettings s;
    s.sizeIndex = sizeIndex;
    s.diameter = diameter;
    s.orientation = orientation;
    return s;
}

TTilePlacement Tile(std::int64_t x, std::int64_t y, int angle, char letter) {
    return {x, y, angle, static_cast<unsigned char>(letter)};
}

TEST(LayoutBoard, DefaultSettingsAreTheNineteenCircleBoard) {
    const TBoardSettings s;
    EXPECT_EQ(s.shape, TTileShape::Circles);
    EXPECT_EQ(s.sizeIndex, 2);
    EXPECT_EQ(s.diameter, 36);
    EXPECT_EQ(s.orientation, TOrientation::LongRow);
    EXPECT_FALSE(s.hintMode);
}

TEST(LayoutBoard, NineteenTilesLongRowWorkedExample) {
    const std::vector<TTilePlacement> expected = {
        Tile(164, 240, 30, 'A'), Tile(200, 240, 30, 'B'), Tile(236, 240, 30, 'C'), Tile(272, 240, 30, 'D'),
        Tile(308, 240, 30, 'E'), Tile(182, 209, 30, 'F'), Tile(182, 271, 30, 'G'), Tile(218, 209, 30, 'H'),
        Tile(218, 271, 30, 'I'), Tile(254, 209, 30, 'J'), Tile(254, 271, 30, 'K'), Tile(290, 209, 30, 'L'),
        Tile(290, 271, 30, 'M'), Tile(200, 178, 30, 'N'), Tile(200, 302, 30, 'O'), Tile(236, 178, 30, 'P'),
        Tile(236, 302, 30, 'Q'), Tile(272, 178, 30, 'R'), Tile(272, 302, 30, 'S'),
    };
    EXPECT_EQ(LayoutBoard(Settings(2, 36), kW, kH), expected);
}

TEST(LayoutBoard, NineteenTilesLongColumnWorkedExample) {
    const std::vector<TTilePlacement> expected = {
        Tile(236, 168, 0, 'A'), Tile(236, 204, 0, 'B'), Tile(236, 240, 0, 'C'), Tile(236, 276, 0, 'D'),
        Tile(236, 312, 0, 'E'), Tile(205, 186, 0, 'F'), Tile(267, 186, 0, 'G'), Tile(205, 222, 0, 'H'),
        Tile(267, 222, 0, 'I'), Tile(205, 258, 0, 'J'), Tile(267, 258, 0, 'K'), Tile(205, 294, 0, 'L'),
        Tile(267, 294, 0, 'M'), Tile(174, 204, 0, 'N'), Tile(298, 204, 0, 'O'), Tile(174, 240, 0, 'P'),
        Tile(298, 240, 0, 'Q'), Tile(174, 276, 0, 'R'), Tile(298, 276, 0, 'S'),
    };
    EXPECT_EQ(LayoutBoard(Settings(2, 36, TOrientation::LongColumn), kW, kH), expected);
}

TEST(LayoutBoard, SevenAndOneTileBoards) {
    const std::vector<TTilePlacement> seven = {
        Tile(200, 240, 30, 'A'), Tile(236, 240, 30, 'B'), Tile(272, 240, 30, 'C'), Tile(218, 209, 30, 'D'),
        Tile(218, 271, 30, 'E'), Tile(254, 209, 30, 'F'), Tile(254, 271, 30, 'G'),
    };
    EXPECT_EQ(LayoutBoard(Settings(1, 36), kW, kH), seven);
    EXPECT_EQ(LayoutBoard(Settings(0, 36), kW, kH), std::vector{Tile(236, 240, 30, 'A')});
    EXPECT_EQ(LayoutBoard(Settings(0, 36, TOrientation::LongColumn), kW, kH), std::vector{Tile(236, 240, 0, 'A')});
}

TEST(LayoutBoard, TileCountAndLettersForEverySize) {
    for (int k = 0; k < kSizeCount; ++k) {
        const int n = 3 * (k + 1) * (k + 1) - 3 * (k + 1) + 1;  // N tiles on each outside edge
        for (auto orientation : {TOrientation::LongRow, TOrientation::LongColumn}) {
            const auto tiles = LayoutBoard(Settings(k, 36, orientation), kW, kH);
            ASSERT_EQ(static_cast<int>(tiles.size()), n) << "size index " << k;
            EXPECT_EQ(TileCount(k), n);
            for (int i = 0; i < n; ++i) EXPECT_EQ(tiles[i].letter, 65 + i) << "tile " << i << " of size " << k;
            // All centres distinct at a real diameter.
            std::set<std::pair<std::int64_t, std::int64_t>> centres;
            for (const auto& t : tiles) centres.insert({t.x, t.y});
            EXPECT_EQ(static_cast<int>(centres.size()), n);
        }
    }
}

// Lines of tiles read as letters: long row from the top, each left to right; long column
// from the left, each top to bottom.
std::vector<std::string> LetterLines(const std::vector<TTilePlacement>& tiles, TOrientation orientation) {
    std::map<std::int64_t, std::map<std::int64_t, char>> lines;
    for (const auto& t : tiles) {
        if (orientation == TOrientation::LongRow) lines[t.y][t.x] = static_cast<char>(t.letter);
        else lines[t.x][t.y] = static_cast<char>(t.letter);
    }
    std::vector<std::string> out;
    for (const auto& [key, line] : lines) {
        std::string s;
        for (const auto& [pos, letter] : line) s += letter;
        out.push_back(s);
    }
    return out;
}

TEST(LayoutBoard, LetterTablesOfTheNineteenTileBoard) {
    const std::vector<std::string> expected = {"NPR", "FHJL", "ABCDE", "GIKM", "OQS"};
    for (auto orientation : {TOrientation::LongRow, TOrientation::LongColumn})
        EXPECT_EQ(LetterLines(LayoutBoard(Settings(2, 36, orientation), kW, kH), orientation), expected);
}

TEST(LayoutBoard, PairOffsetsUseTheDecimalFactorAndTruncate) {
    // Pair i's first upper tile is the (first tile of the pair) in the sequence; its y is cy - b.
    auto offsets = [](std::int32_t d) {
        const auto tiles = LayoutBoard(Settings(5, d), kW, kH);
        std::vector<std::int64_t> b;
        std::size_t index = 0;
        for (int pair = 0; pair <= 5; ++pair) {
            b.push_back(240 - tiles[index].y);
            index += pair == 0 ? 11 : 2 * (11 - pair);
        }
        return b;
    };
    EXPECT_EQ(offsets(36), (std::vector<std::int64_t>{0, 31, 62, 93, 124, 155}));
    // 4.33 × 100 lands on 433 only when 0.866 is an extended-precision literal.
    EXPECT_EQ(offsets(100)[5], 433);
    // Truncation toward zero, not rounding: 0.866 × 38 = 32.908.
    EXPECT_EQ(offsets(38)[1], 32);
    EXPECT_EQ(offsets(-38)[1], -32);
}

TEST(LayoutBoard, OddDiameterDrawsLikeTheEvenOneTowardZero) {
    for (int k = 0; k < kSizeCount; ++k) {
        EXPECT_EQ(LayoutBoard(Settings(k, 37), kW, kH), LayoutBoard(Settings(k, 36), kW, kH));
        EXPECT_EQ(LayoutBoard(Settings(k, -37), kW, kH), LayoutBoard(Settings(k, -36), kW, kH));
    }
}

TEST(LayoutBoard, RadiusZeroPutsEveryTileAtTheCentre) {
    for (std::int32_t d : {-1, 0, 1}) {
        const auto tiles = LayoutBoard(Settings(5, d), kW, kH);
        ASSERT_EQ(tiles.size(), 91u);
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            EXPECT_EQ(tiles[i].x, 236);
            EXPECT_EQ(tiles[i].y, 240);
            EXPECT_EQ(tiles[i].letter, 65 + i);
        }
    }
}

TEST(LayoutBoard, NegativeDiameterIsPointReflectedThroughTheCentre) {
    for (auto orientation : {TOrientation::LongRow, TOrientation::LongColumn}) {
        for (int k = 0; k < kSizeCount; ++k) {
            const auto plus = LayoutBoard(Settings(k, 36, orientation), kW, kH);
            const auto minus = LayoutBoard(Settings(k, -36, orientation), kW, kH);
            ASSERT_EQ(plus.size(), minus.size());
            for (std::size_t i = 0; i < plus.size(); ++i) {
                EXPECT_EQ(minus[i].x, 2 * 236 - plus[i].x);
                EXPECT_EQ(minus[i].y, 2 * 240 - plus[i].y);
                EXPECT_EQ(minus[i].letter, plus[i].letter);
            }
        }
    }
    EXPECT_EQ(LayoutBoard(Settings(2, -36), kW, kH)[0], Tile(308, 240, 30, 'A'));
}

TEST(LayoutBoard, CentreIsTheAreaCentreByIntegerDivision) {
    EXPECT_EQ(LayoutBoard(Settings(0, 36), 1, 1)[0], Tile(0, 0, 30, 'A'));
    EXPECT_EQ(LayoutBoard(Settings(0, 36), 0, 0)[0], Tile(0, 0, 30, 'A'));
    EXPECT_EQ(LayoutBoard(Settings(0, 36), 2000, 7)[0], Tile(1000, 3, 30, 'A'));
}

// At the extremes of the 32-bit range every product is still exact: the board stays
// symmetric about its centre and neighbours along a line stay exactly one pitch apart.
TEST(LayoutBoard, ExtremeDiametersAreExactWithoutWrapAround) {
    for (std::int32_t D : {INT32_MIN, INT32_MIN + 1, -1000001, 1000001, 2000000001, INT32_MAX}) {
        for (auto orientation : {TOrientation::LongRow, TOrientation::LongColumn}) {
            const auto tiles = LayoutBoard(Settings(5, D, orientation), kW, kH);
            ASSERT_EQ(tiles.size(), 91u);
            const std::int64_t d = 2 * static_cast<std::int64_t>(D / 2);
            std::set<std::pair<std::int64_t, std::int64_t>> centres;
            for (const auto& t : tiles) centres.insert({t.x, t.y});
            for (const auto& t : tiles)
                EXPECT_TRUE(centres.count({2 * 236 - t.x, 2 * 240 - t.y})) << "D " << D << " tile " << t;
            const bool row = orientation == TOrientation::LongRow;
            for (int i = 0; i + 1 < 11; ++i) {
                EXPECT_EQ((row ? tiles[i + 1].x - tiles[i].x : tiles[i + 1].y - tiles[i].y), d);
                EXPECT_EQ((row ? tiles[i].y : tiles[i].x), row ? 240 : 236);
            }
            // The first tile of the long line lies five pitches before the centre.
            EXPECT_EQ((row ? tiles[0].x : tiles[0].y), (row ? 236 : 240) - 5 * d);
        }
    }
    // The outermost pair of the largest board: trunc(4.33 × 2147483646) = 9298604187.
    const auto big = LayoutBoard(Settings(5, INT32_MAX), kW, kH);
    EXPECT_EQ(big[11 + 2 * (10 + 9 + 8 + 7)].y, 240 - 9298604187LL);
}

TEST(MakeHexagon, WorkedExampleBothAngles) {
    const std::vector<TPoint> row = {{19, 11}, {0, 22}, {-19, 11}, {-19, -11}, {0, -22}, {19, -11}};
    const std::vector<TPoint> column = {{22, 0}, {11, 19}, {-11, 19}, {-22, 0}, {-11, -19}, {11, -19}};
    for (const auto& [angle, offsets] : {std::pair{30, row}, std::pair{0, column}}) {
        TPolygon poly;
        MakeHexagon(100, 200, 22, angle, poly);
        ASSERT_EQ(poly.size(), 6u);
        for (std::size_t j = 0; j < 6; ++j)
            EXPECT_EQ(poly[j], (TPoint{100 + offsets[j].x, 200 + offsets[j].y})) << "angle " << angle << " vertex " << j;
    }
}

TEST(MakeHexagon, NegativeRadiusIsPointReflectedAndZeroRadiusIsFourPixels) {
    for (int angle : {0, 30}) {
        TPolygon plus, minus;
        MakeHexagon(50, 60, 14, angle, plus);
        MakeHexagon(50, 60, -14, angle, minus);
        for (std::size_t j = 0; j < 6; ++j) EXPECT_EQ(minus[j], (TPoint{100 - plus[j].x, 120 - plus[j].y}));
    }
    TPolygon tiny;
    MakeHexagon(236, 240, 0 + kHexagonExtra, 30, tiny);
    EXPECT_EQ(tiny, (TPolygon{{239, 242}, {236, 244}, {233, 242}, {233, 238}, {236, 236}, {239, 238}}));
}

TEST(MakeHexagon, OverwritesWhateverThePolygonHeld) {
    TPolygon poly(9, TPoint{7, 7});
    MakeHexagon(0, 0, 22, 30, poly);
    TPolygon fresh;
    MakeHexagon(0, 0, 22, 30, fresh);
    EXPECT_EQ(poly, fresh);
    poly.clear();
    MakeHexagon(0, 0, 22, 30, poly);
    EXPECT_EQ(poly, fresh);
}

TEST(MakeHexagon, HugeRadiusKeepsEveryVertexOnTheCircle) {
    const std::int64_t R = 1073741823 + kHexagonExtra;
    for (int angle : {0, 30}) {
        TPolygon poly;
        MakeHexagon(-10737418230LL, 9298604427LL, R, angle, poly);
        for (const TPoint& p : poly) {
            const long double dx = p.x + 10737418230.0L, dy = p.y - 9298604427.0L;
            EXPECT_NEAR(static_cast<double>(std::sqrt(dx * dx + dy * dy)), static_cast<double>(R), 1.0);
        }
    }
}

TEST(CircleBox, IsTheTileBoxAndKeepsNegativeRadiiReversed) {
    EXPECT_EQ(CircleBox(164, 240, 18), (TCircleBox{146, 222, 182, 258}));
    EXPECT_EQ(CircleBox(308, 240, -18), (TCircleBox{326, 258, 290, 222}));
    EXPECT_EQ(CircleBox(236, 240, 0), (TCircleBox{236, 240, 236, 240}));
}

}  // namespace
}  // namespace tessaly

namespace tessaly {
namespace {

TEST(LayoutBoardDeathTest, SizeIndexOutsideTheSixBoardsIsAProgrammingError) {
    for (int k : {-1, 6, 1000}) {
        TBoardSettings settings;
        settings.sizeIndex = k;
        // Debug builds stop at the assertion; release builds draw nothing rather than garbage.
#ifdef NDEBUG
        EXPECT_TRUE(LayoutBoard(settings, 473, 481).empty()) << "size index " << k;
#else
        EXPECT_DEATH(LayoutBoard(settings, 473, 481), "sizeIndex") << "size index " << k;
#endif
    }
}

}  // namespace
}  // namespace tessaly
