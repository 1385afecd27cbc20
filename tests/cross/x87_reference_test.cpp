// SPDX-License-Identifier: GPL-3.0-or-later
// The integer emulation against x86-64's own long double, where long double is x87 extended.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "geometry/extended.h"
#include "layout_table.h"

namespace tessaly {
namespace {

// Recomputes layouts and hexagons with the processor's own long double and requires the integer
// code to give identical results, with no tolerance. The X87 functions serve as the reference: the
// tests compare them with the integer code over the table values, and then hash them to tie the
// pinned digest to the same reference. The fixture skips its tests where long double has no 64-bit
// significand, because the reference would round differently there. The digest test outside the
// fixture runs everywhere.
class X87Reference : public ::testing::Test {
protected:
    void SetUp() override {
        if (LDBL_MANT_DIG != 64) GTEST_SKIP() << "long double is not x87 extended here";
    }
};

// The layout as it was computed with long double.
std::int64_t X87PairOffset(int pair, std::int64_t pitch) {
    // This product is rounded before the pitch is multiplied in, so regrouping the factors could
    // change the last bit. For pair 1 and pitch 72 the result is 62.352, cut to 62; pitch −72
    // gives −62, as trunc goes towards zero.
    const long double factor = static_cast<long double>(pair) * 0.866L;
    return static_cast<std::int64_t>(std::trunc(factor * static_cast<long double>(pitch)));
}

// Places the longest line first, then the shorter lines in pairs, alternating between the two
// sides tile by tile. That order assigns the letters, which enter the digest. Size index 2 gives
// one line of 5, two of 4 and two of 3, 19 tiles in all.
std::vector<TTilePlacement> X87LayoutBoard(const TBoardSettings& settings, int width, int height) {
    const std::int64_t r = TileRadius(settings.diameter);
    const std::int64_t d = 2 * r;
    const int longLine = 2 * settings.sizeIndex + 1;
    const int sides = longLine / 2;
    const bool longRow = settings.orientation == TOrientation::LongRow;
    const int angle = longRow ? 30 : 0;
    const std::int64_t centreAlong = longRow ? width / 2 : height / 2;
    const std::int64_t centreAcross = longRow ? height / 2 : width / 2;
    std::vector<TTilePlacement> tiles;
    int n = 0;
    auto place = [&](std::int64_t along, std::int64_t across) {
        // At size index 5 the 91 tiles take the codes 65 to 155, which pass 127 and so need the
        // unsigned type.
        const auto letter = static_cast<unsigned char>('A' + n++);
        tiles.push_back(longRow ? TTilePlacement{along, across, angle, letter}
                                : TTilePlacement{across, along, angle, letter});
    };
    const std::int64_t start = centreAlong - sides * d;
    for (int pair = 0; pair <= sides; ++pair) {
        // Each further pair starts half a pitch later, r being half of d, and holds one tile
        // fewer, which keeps its lines centred on centreAlong.
        std::int64_t along = start + pair * r;
        const std::int64_t offset = X87PairOffset(pair, d);
        for (int t = 0; t < longLine - pair; ++t) {
            place(along, centreAcross - offset);
            if (pair > 0) place(along, centreAcross + offset);
            along += d;
        }
    }
    return tiles;
}

constexpr long double kPi = 3.14159265358979323846264338327950288L;
constexpr long double kStep = 1.04719755119659774613L;

void X87Directions(int angle, long double (&cos)[6], long double (&sin)[6]) {
    long double theta = static_cast<long double>(angle) * kPi / 180.0L;
    for (int j = 0; j < 6; ++j) {
        cos[j] = std::cos(theta);
        sin[j] = std::sin(theta);
        // The angle is built up by repeated addition, so rounding carries over from vertex to
        // vertex. Computing each angle directly from j could give other last bits and break the
        // exact comparisons.
        theta += kStep;
    }
}

void X87MakeHexagon(std::int64_t cx, std::int64_t cy, std::int64_t R, int angle, TPolygon& poly) {
    long double cos[6], sin[6];
    X87Directions(angle, cos, sin);
    poly.resize(6);
    for (int j = 0; j < 6; ++j) {
        // llrint follows the current rounding mode, by default to nearest with ties to even. The
        // centre is added afterwards as an integer, so it has no influence on the rounding.
        poly[j].x = std::llrint(cos[j] * static_cast<long double>(R)) + cx;
        poly[j].y = std::llrint(sin[j] * static_cast<long double>(R)) + cy;
    }
}

// Compares the directions before a radius is applied, so a last-bit difference shows up even where
// rounding to whole pixels would hide it.
TEST_F(X87Reference, BoardAnglesDirectionsAreLongDoubleCosAndSin) {
    for (int angle : {30, 0}) {
        long double cos[6], sin[6];
        X87Directions(angle, cos, sin);
        const THexagonDirections& d = HexagonDirections(angle);
        for (int j = 0; j < 6; ++j) {
            EXPECT_EQ(d.cos[j], ExtendedFromLongDouble(cos[j])) << "angle " << angle << " vertex " << j;
            EXPECT_EQ(d.sin[j], ExtendedFromLongDouble(sin[j])) << "angle " << angle << " vertex " << j;
        }
    }
}

TEST_F(X87Reference, TableLayoutsAreTheLongDoubleLayouts) {
    int failures = 0;
    for (std::int32_t diameter : TableDiameters()) {
        for (auto orientation : {TOrientation::LongRow, TOrientation::LongColumn}) {
            // The failure limit stands in the innermost condition: after ten differing layouts the
            // outer loops run on but compare nothing more.
            for (int k = 0; k < kSizeCount && failures < 10; ++k) {
                TBoardSettings s;
                s.diameter = diameter;
                s.orientation = orientation;
                s.sizeIndex = k;
                const auto expected = X87LayoutBoard(s, kTableWidth, kTableHeight);
                const auto actual = LayoutBoard(s, kTableWidth, kTableHeight);
                if (actual != expected) {
                    ++failures;
                    ADD_FAILURE() << s << " differs from long double";
                }
            }
        }
    }
}

TEST_F(X87Reference, TableHexagonsAreTheLongDoubleHexagons) {
    int failures = 0;
    TPolygon expected, actual;
    for (std::int64_t radius : TableRadii()) {
        // The layout uses only 30 and 0; 45 and −7 check MakeHexagon at angles beyond those two.
        for (int angle : {30, 0, 45, -7}) {
            X87MakeHexagon(0, 0, radius, angle, expected);
            MakeHexagon(0, 0, radius, angle, actual);
            if (actual != expected && failures++ < 10) {
                ADD_FAILURE() << "R " << radius << " angle " << angle << ": " << actual[0] << " " << actual[1] << " "
                              << actual[2] << " " << actual[3] << " " << actual[4] << " " << actual[5]
                              << ", long double " << expected[0] << " " << expected[1] << " " << expected[2] << " "
                              << expected[3] << " " << expected[4] << " " << expected[5];
            }
        }
    }
}

// Hashes the reference functions in place of the defaults. While this passes, a mismatch in the
// LayoutTable test below points to the integer code, not to the constant.
TEST_F(X87Reference, PinnedDigestIsTheLongDoubleDigest) {
    EXPECT_EQ(LayoutDigest(X87LayoutBoard, X87MakeHexagon), kLayoutDigest);
}

// Every processor, x86-64 included, must reproduce the pinned digest; tools/ci/cross-arch.sh
// runs the same table on aarch64 and 32-bit ARM.
TEST(LayoutTable, DigestIsTheX86Digest) { EXPECT_EQ(LayoutDigest(), kLayoutDigest); }

// Products and roundings over operands of every magnitude, against the x87 unit itself.
TEST_F(X87Reference, ExtendedArithmeticMatchesTheX87Unit) {
    std::uint64_t state = 0x5eed;
    auto next = [&state] {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    };
    int failures = 0;
    for (int i = 0; i < 200000 && failures < 10; ++i) {
        // Shifting by 0 to 63 spreads the operands over all bit lengths; unshifted draws would
        // nearly all lie close to the 64-bit limits.
        const auto a = static_cast<std::int64_t>(next()) >> (next() % 64);
        const auto b = static_cast<std::int64_t>(next()) >> (next() % 64);
        // A fraction with a 64-bit significand, scaled so that products land around every
        // rounding position from 2^-64 to 2^63.
        const long double fraction = std::ldexp(static_cast<long double>(a), -static_cast<int>(next() % 128));
        const long double product = fraction * static_cast<long double>(b);
        const TExtended emulated = ExtendedMultiply(ExtendedFromLongDouble(fraction), ExtendedFromInteger(b));
        bool ok = emulated == ExtendedFromLongDouble(product);
        // From 2^63 upwards a product does not fit std::int64_t, and neither the cast nor llrint
        // has a defined result, so there only the product itself is compared.
        if (std::fabs(product) < 0x1p63L) {
            ok = ok && ExtendedTruncate(emulated) == static_cast<std::int64_t>(std::trunc(product));
            ok = ok && ExtendedRoundEven(emulated) == std::llrint(product);
        }
        if (!ok && failures++ < 10)
            ADD_FAILURE() << "fraction " << ExtendedFromLongDouble(fraction) << " times " << b << ": " << emulated
                          << ", x87 " << ExtendedFromLongDouble(product);
    }
}

}  // namespace
}  // namespace tessaly
