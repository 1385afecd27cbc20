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
#include "geometry/extended.h"
#include "geometry/outline.h"

namespace tessaly {
namespace {

// Integer division halves these to 236 and 240, the centre that the literal coordinates in the
// tests below are built on, so changing either size invalidates those expectations.
constexpr int kW = 473, kH = 481;  // the window's drawing area, px

// Fields not set here, such as shape and hintMode, keep the defaults checked in the first test.
TBoardSettings Settings(int sizeIndex, std::int32_t diameter, TOrientation orientation = TOrientation::LongRow) {
    TBoardSettings s;
    s.sizeIndex = sizeIndex;
    s.diameter = diameter;
    s.orientation = orientation;
    return s;
}

// The cast matters on the 91-tile board, whose last letter code is 65 + 90 = 155, more than a
// signed char can hold.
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

// Fixes the sequence as well as the positions: the long middle line comes first from left to
// right, then each pair of lines outward, taking the upper tile before the lower one at each x.
// With a pitch of 36 the middle line starts at 236 − 2 × 36 = 164. The first pair starts half a
// pitch later at 182, and its y is 240 ∓ 31, as 0.866 × 36 = 31.176 is cut to 31.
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

// The same sequence with the axes exchanged and the tile angle 0 instead of 30: the middle column
// runs downward from 240 − 2 × 36 = 168, and in each pair the left tile precedes the right one, at
// 236 − 31 = 205 and 236 + 31 = 267.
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
    // A single tile has no neighbours to place, so the orientation shows only in its angle.
    EXPECT_EQ(LayoutBoard(Settings(0, 36), kW, kH), std::vector{Tile(236, 240, 30, 'A')});
    EXPECT_EQ(LayoutBoard(Settings(0, 36, TOrientation::LongColumn), kW, kH), std::vector{Tile(236, 240, 0, 'A')});
}

TEST(LayoutBoard, TileCountAndLettersForEverySize) {
    for (int k = 0; k < kSizeCount; ++k) {
        // With N = k + 1 this is 3N² − 3N + 1: size index 2 gives 27 − 9 + 1 = 19 and size index 5
        // gives 108 − 18 + 1 = 91. It is worked out here independently, so that TileCount and the
        // layout are both held to it.
        const int n = 3 * (k + 1) * (k + 1) - 3 * (k + 1) + 1;  // N tiles on each outside edge
        for (auto orientation : {TOrientation::LongRow, TOrientation::LongColumn}) {
            const auto tiles = LayoutBoard(Settings(k, 36, orientation), kW, kH);
            ASSERT_EQ(static_cast<int>(tiles.size()), n) << "size index " << k;
            EXPECT_EQ(TileCount(k), n);
            // Letters are consecutive codes in sequence order and run on past 'Z' (code 90) on
            // boards of more than 26 tiles.
            for (int i = 0; i < n; ++i) EXPECT_EQ(tiles[i].letter, 65 + i) << "tile " << i << " of size " << k;
            // All centres distinct at a real diameter.
            std::set<std::pair<std::int64_t, std::int64_t>> centres;
            for (const auto& t : tiles) centres.insert({t.x, t.y});
            // The set merges equal centres, so two tiles on the same spot would make it smaller
            // than n.
            EXPECT_EQ(static_cast<int>(centres.size()), n);
        }
    }
}

// Lines of tiles read as letters: long row from the top, each left to right; long column
// from the left, each top to bottom.
std::vector<std::string> LetterLines(const std::vector<TTilePlacement>& tiles, TOrientation orientation) {
    // The outer key is the coordinate that the tiles of one line share, the inner key the position
    // along that line. Ordered maps do the sorting, so the result does not depend on the sequence
    // of the tiles. Two tiles with the same centre would collapse into one letter.
    std::map<std::int64_t, std::map<std::int64_t, char>> lines;
    for (const auto& t : tiles) {
        if (orientation == TOrientation::LongRow)
            lines[t.y][t.x] = static_cast<char>(t.letter);
        else
            lines[t.x][t.y] = static_cast<char>(t.letter);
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
    // One table serves both orientations because the long-column board is the long-row board with
    // x and y exchanged. The top row at y = 178, for example, holds N, P and R at x = 200, 236 and
    // 272, and the leftmost column holds the same three from top to bottom.
    const std::vector<std::string> expected = {"NPR", "FHJL", "ABCDE", "GIKM", "OQS"};
    for (auto orientation : {TOrientation::LongRow, TOrientation::LongColumn})
        EXPECT_EQ(LetterLines(LayoutBoard(Settings(2, 36, orientation), kW, kH), orientation), expected);
}

TEST(LayoutBoard, PairOffsetsUseTheDecimalFactorAndTruncate) {
    // Pair i's first upper tile is the (first tile of the pair) in the sequence; its y is cy - b.
    auto offsets = [](std::int32_t d) {
        // Size index 5 has the most pairs, five, so one layout yields the offset for each multiple
        // of the factor from 0 to 5.
        const auto tiles = LayoutBoard(Settings(5, d), kW, kH);
        std::vector<std::int64_t> b;
        std::size_t index = 0;
        for (int pair = 0; pair <= 5; ++pair) {
            b.push_back(240 - tiles[index].y);
            // Steps over the tiles of the current group: 11 in the middle line, then two lines of
            // 11 − pair tiles each. The index thus visits 0, 11, 31, 49, 65 and 79. The step after
            // the last pair reaches 91, the tile count, and is not read.
            index += pair == 0 ? 11 : 2 * (11 - pair);
        }
        return b;
    };
    EXPECT_EQ(offsets(36), (std::vector<std::int64_t>{0, 31, 62, 93, 124, 155}));
    // 4.33 × 100 lands on 433 only when 0.866 is an extended-precision literal.
    EXPECT_EQ(offsets(100)[5], 433);
    // (3 × 0.866) × 1000 is 2597.99…: in double precision it rounds up to 2598 before the truncation.
    EXPECT_EQ(offsets(1000)[3], 2597);
    // Cutting toward zero mirrors the positive case; rounding down would give −2598 here.
    EXPECT_EQ(offsets(-1000)[3], -2597);
    // Truncation toward zero, not rounding: 0.866 × 38 = 32.908.
    EXPECT_EQ(offsets(38)[1], 32);
    EXPECT_EQ(offsets(-38)[1], -32);
}

TEST(LayoutBoard, OddDiameterDrawsLikeTheEvenOneTowardZero) {
    for (int k = 0; k < kSizeCount; ++k) {
        // The pitch is twice the truncated radius: 37 / 2 = 18 gives 36. C++ division truncates
        // toward zero, so −37 / 2 = −18 gives −36 and not −38.
        EXPECT_EQ(LayoutBoard(Settings(k, 37), kW, kH), LayoutBoard(Settings(k, 36), kW, kH));
        EXPECT_EQ(LayoutBoard(Settings(k, -37), kW, kH), LayoutBoard(Settings(k, -36), kW, kH));
    }
}

TEST(LayoutBoard, RadiusZeroPutsEveryTileAtTheCentre) {
    // All three diameters halve to radius 0, so the pitch and the pair offsets vanish. The tiles
    // must still be there, in sequence and lettered, rather than the board coming back empty.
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

// Reflection maps x to 2 × 236 − x and y to 2 × 240 − y while sequence and letters stay. It holds
// to the pixel only because radius and offsets are both cut toward zero. Tile A of the 19-tile
// board moves from 164 to 472 − 164 = 308.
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
    // The odd height rounds down, 7 / 2 = 3. The tile, 36 across, is taller than this area, and
    // its centre is not moved to make it fit.
    EXPECT_EQ(LayoutBoard(Settings(0, 36), 2000, 7)[0], Tile(1000, 3, 30, 'A'));
}

// At the extremes of the 32-bit range every product is still exact: the board stays
// symmetric about its centre and neighbours along a line stay exactly one pitch apart.
TEST(LayoutBoard, ExtremeDiametersAreExactWithoutWrapAround) {
    for (std::int32_t D : {INT32_MIN, INT32_MIN + 1, -1000001, 1000001, 2000000001, INT32_MAX}) {
        for (auto orientation : {TOrientation::LongRow, TOrientation::LongColumn}) {
            const auto tiles = LayoutBoard(Settings(5, D, orientation), kW, kH);
            ASSERT_EQ(tiles.size(), 91u);
            // Halving first drops the odd unit, so INT32_MAX gives a pitch of 2147483646. The type
            // is 64 bits wide because five pitches, 10737418230, are beyond the 32-bit range.
            const std::int64_t d = 2 * static_cast<std::int64_t>(D / 2);
            std::set<std::pair<std::int64_t, std::int64_t>> centres;
            for (const auto& t : tiles) centres.insert({t.x, t.y});
            for (const auto& t : tiles)
                EXPECT_TRUE(centres.count({2 * 236 - t.x, 2 * 240 - t.y})) << "D " << D << " tile " << t;
            const bool row = orientation == TOrientation::LongRow;
            // The first 11 tiles are the long line, so neighbours in the sequence are neighbours
            // on the board. For negative diameters d is negative too, and the line runs the other
            // way.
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
    // The index skips the middle line of 11 and pairs 1 to 4, which have 10, 9, 8 and 7 tiles a
    // line, and lands on 79, the first tile of pair 5.
    EXPECT_EQ(big[11 + 2 * (10 + 9 + 8 + 7)].y, 240 - 9298604187LL);
}

TEST(MakeHexagon, WorkedExampleBothAngles) {
    // Vertices start at the given angle and advance by 60°, and their sequence is part of the
    // expectation. At radius 22 and 30° the first is (22 × 0.866, 22 × 0.5) = (19, 11); at 0° it
    // is (22, 0).
    const std::vector<TPoint> row = {{19, 11}, {0, 22}, {-19, 11}, {-19, -11}, {0, -22}, {19, -11}};
    const std::vector<TPoint> column = {{22, 0}, {11, 19}, {-11, 19}, {-22, 0}, {-11, -19}, {11, -19}};
    for (const auto& [angle, offsets] : {std::pair{30, row}, std::pair{0, column}}) {
        TPolygon poly;
        MakeHexagon(100, 200, 22, angle, poly);
        ASSERT_EQ(poly.size(), 6u);
        for (std::size_t j = 0; j < 6; ++j)
            EXPECT_EQ(poly[j], (TPoint{100 + offsets[j].x, 200 + offsets[j].y}))
                << "angle " << angle << " vertex " << j;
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
    // The extra pixels are added to the tile's radius, so even radius 0 yields a visible hexagon
    // whose second vertex lies 4 below the centre, at 244.
    MakeHexagon(236, 240, 0 + kHexagonExtra, 30, tiny);
    EXPECT_EQ(tiny, (TPolygon{{239, 242}, {236, 244}, {233, 242}, {233, 238}, {236, 236}, {239, 238}}));
}

TEST(MakeHexagon, OverwritesWhateverThePolygonHeld) {
    // Starts with more points than a hexagon has, and later with none, so a MakeHexagon that
    // appended, or wrote without resizing, would differ from the fresh polygon.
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
    // 1073741823 is INT32_MAX / 2, the largest radius a positive diameter gives, and the centre
    // used below lies as far out as the largest board reaches: five pitches in x and 240 +
    // 9298604187 in y. The tolerance of one pixel allows for vertices being whole pixels.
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

// cos of the start angle + 60° is not 0 but −2.5e-20, and of + 240° is 1.8e-19: at the largest
// radius the latter moves the vertex by two pixels, which the extended constants must keep.
TEST(MakeHexagon, LargestRadiusKeepsTheTinyCosines) {
    TPolygon poly;
    MakeHexagon(0, 0, INT64_MAX, 30, poly);
    EXPECT_EQ(poly[1], (TPoint{0, INT64_MAX}));
    // 1.8e-19 × 9.22e18 is about 1.7, which rounds to 2; truncation would give 1. The second
    // vertex's −2.5e-20 yields only about −0.2, hence its 0.
    EXPECT_EQ(poly[4], (TPoint{2, -INT64_MAX}));
    MakeHexagon(0, 0, INT64_MAX, 0, poly);
    EXPECT_EQ(poly[0], (TPoint{INT64_MAX, 0}));
    // With the start at 0° the vertex opposite the first lies at 180°, and the small residue shows
    // up in y instead of x.
    EXPECT_EQ(poly[3], (TPoint{-INT64_MAX, 2}));
}

TEST(CircleBox, IsTheTileBoxAndKeepsNegativeRadiiReversed) {
    EXPECT_EQ(CircleBox(164, 240, 18), (TCircleBox{146, 222, 182, 258}));
    // The corners are centre minus radius, then centre plus radius, without sorting: 308 − (−18) =
    // 326 comes before 290. Code that takes the first corner for the top left must allow for this.
    EXPECT_EQ(CircleBox(308, 240, -18), (TCircleBox{326, 258, 290, 222}));
    EXPECT_EQ(CircleBox(236, 240, 0), (TCircleBox{236, 240, 236, 240}));
}

TEST(Extended, IntegersConvertExactly) {
    // A value is mantissa × 2^exponent with a separate sign. Nonzero integers are shifted until
    // the mantissa's top bit is set, so 1 is 2^63 × 2^−63, while zero has mantissa and exponent 0.
    EXPECT_EQ(ExtendedFromInteger(0), (TExtended{0, 0, false}));
    EXPECT_EQ(ExtendedFromInteger(1), (TExtended{1ULL << 63, -63, false}));
    EXPECT_EQ(ExtendedFromInteger(-3), (TExtended{0xc000000000000000ULL, -62, true}));
    // The magnitude 2^63 does not fit a signed 64-bit integer, so the conversion cannot simply
    // negate the argument in that type.
    EXPECT_EQ(ExtendedFromInteger(INT64_MIN), (TExtended{1ULL << 63, 0, true}));
    EXPECT_EQ(ExtendedFromInteger(INT64_MAX), (TExtended{0xfffffffffffffffeULL, -1, false}));
}

// Worked by hand, so they hold on every processor; tests/cross checks the same functions
// against the x87 unit on random operands.
TEST(Extended, MultiplyRoundsToNearestAndHalvesToEven) {
    struct TCase {
        TExtended a, b, product;
    };
    // The product is negative when exactly one operand is, and that includes zero: 0 times
    // INT64_MIN is a negative zero with exponent 0. The results are normalised, so 15 appears as
    // 0xf000000000000000 × 2^−60.
    const TCase cases[] = {
        // 3·2^62 × (2^63 + 1) = (0xc000000000000001 + ½) × 2^63: a half, up to the even ...02.
        {{0xc000000000000000ULL, 0, false}, {0x8000000000000001ULL, 0, false}, {0xc000000000000002ULL, 63, false}},
        // 3·2^62 × (2^63 + 3) = (0xc000000000000004 + ½) × 2^63: a half, down to the even ...04.
        {{0xc000000000000000ULL, 0, false}, {0x8000000000000003ULL, 0, false}, {0xc000000000000004ULL, 63, false}},
        // (2^63 + 1)(2^63 − 1) = 2^126 − 1 rounds up past 64 bits to 2^126.
        {{0x8000000000000001ULL, 0, false}, ExtendedFromInteger(INT64_MAX), {1ULL << 63, 63, false}},
        {ExtendedFromInteger(-3), ExtendedFromInteger(5), {0xf000000000000000ULL, -60, true}},
        {ExtendedFromInteger(-3), ExtendedFromInteger(-5), {0xf000000000000000ULL, -60, false}},
        {ExtendedFromInteger(0), ExtendedFromInteger(INT64_MIN), {0, 0, true}},
    };
    for (const TCase& c : cases) EXPECT_EQ(ExtendedMultiply(c.a, c.b), c.product) << c.a << " times " << c.b;
}

TEST(Extended, TruncateAndRoundEvenAtHalvesAndLimits) {
    struct TCase {
        TExtended x;
        std::int64_t truncated, rounded;
    };
    // Small mantissas such as {5, −1} show that both functions must take values whose top bit is
    // clear. The exponents −263 and 1000 call for shifts far wider than 64 bits, which C++ leaves
    // undefined, so they need handling of their own. INT64_MIN is both a valid result and the
    // out-of-range answer, and a caller cannot tell the two apart from the result alone.
    const TCase cases[] = {
        {{5, -1, false}, 2, 2},  // 2.5
        {{7, -1, false}, 3, 4},  // 3.5
        {{5, -1, true}, -2, -2},
        {{7, -1, true}, -3, -4},
        {{3, -1, false}, 1, 2},  // 1.5
        {{1ULL << 63, -64, false}, 0, 0},  // 0.5
        {{0xc000000000000000ULL, -64, true}, 0, -1},  // −0.75
        {{UINT64_MAX, -65, false}, 0, 0},  // just below 0.5
        {{1ULL << 63, -263, false}, 0, 0},
        {ExtendedFromInteger(INT64_MAX), INT64_MAX, INT64_MAX},
        {ExtendedFromInteger(INT64_MIN), INT64_MIN, INT64_MIN},
        // 2^63 − ½: truncates to INT64_MAX, rounds to the even 2^63, which does not fit.
        {{UINT64_MAX, -1, false}, INT64_MAX, INT64_MIN},
        // Out of range is x87's integer indefinite, whatever the sign.
        {{1ULL << 63, 0, false}, INT64_MIN, INT64_MIN},
        {{1ULL << 63, 1, true}, INT64_MIN, INT64_MIN},
        {{1ULL << 63, 1000, false}, INT64_MIN, INT64_MIN},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(ExtendedTruncate(c.x), c.truncated) << c.x;
        EXPECT_EQ(ExtendedRoundEven(c.x), c.rounded) << c.x;
    }
}

}  // namespace
}  // namespace tessaly

namespace tessaly {
namespace {

// GoogleTest runs suites whose names end in DeathTest ahead of the others, so keep the suffix.
TEST(LayoutBoardDeathTest, SizeIndexOutsideTheSixBoardsIsAProgrammingError) {
    for (int k : {-1, 6, 1000}) {
        TBoardSettings settings;
        settings.sizeIndex = k;
        // Debug builds stop at the assertion; release builds draw nothing rather than garbage.
#ifdef NDEBUG
        EXPECT_TRUE(LayoutBoard(settings, 473, 481).empty()) << "size index " << k;
#else
        // The pattern is matched against what the dying process writes to stderr, so the
        // assertion's text has to keep mentioning sizeIndex. The branch follows NDEBUG as this
        // test is compiled, so LayoutBoard must be built with the same setting.
        EXPECT_DEATH(LayoutBoard(settings, 473, 481), "sizeIndex") << "size index " << k;
#endif
    }
}

}  // namespace
}  // namespace tessaly
