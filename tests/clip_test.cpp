// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "drawing/board_drawer.h"
#include "drawing/clip.h"

namespace tessaly {
namespace {

TEST(ClipToBox, CutsAtEachSideInTurn) {
    const TBox box{0, 0, 20, 20};
    // A square over the box's top-left corner keeps the quarter inside, the new edges along the box.
    EXPECT_EQ(ClipToBox({{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}, box),
              (TPolygonF{{10, 0}, {10, 10}, {0, 10}, {0, 0}}));
    // A triangle through the right side: its apex is cut off by a vertical edge at x = 20.
    EXPECT_EQ(ClipToBox({{10, 5}, {30, 10}, {10, 15}}, box), (TPolygonF{{10, 5}, {20, 7.5L}, {20, 12.5L}, {10, 15}}));
    const TPolygonF inside{{1, 1}, {19, 2}, {5, 19}};
    EXPECT_EQ(ClipToBox(inside, box), inside);
    EXPECT_TRUE(ClipToBox({{30, 30}, {40, 30}, {40, 40}}, box).empty());
    // A box wholly inside a huge hexagon comes out as the box itself.
    TPolygonF hexagon;
    for (int k = 0; k < 6; ++k) {
        const long double t = (30 + 60 * k) * std::numbers::pi_v<long double> / 180;
        hexagon.push_back({10 + 4.2e9L * std::cos(t), 10 + 4.2e9L * std::sin(t)});
    }
    const TPolygonF cut = ClipToBox(hexagon, box);
    ASSERT_EQ(cut.size(), 4u);
    for (const TPointF& p : cut) {
        EXPECT_TRUE(p.x == 0 || p.x == 20) << p;
        EXPECT_TRUE(p.y == 0 || p.y == 20) << p;
    }
}

// The visible part of a huge circle: its vertices lie in the box and on the circle, and no
// chord strays farther than kFlatness inside the arc it stands for.
TEST(EllipseInBox, ChordsStayWithinTheSagittaBound) {
    const TBox box = TBox{0, 0, 473, 481}.Grown(kClipMargin);
    for (long double radius : {2049.0L, 1e5L, 3e7L, 4.2e9L})
        for (int towards : {0, 45, 90, 200}) {
            const long double phi = towards * std::numbers::pi_v<long double> / 180;
            // The circle's edge runs through (236, 240), its centre lies `towards` from there.
            const TPointF c{236 + radius * std::cos(phi), 240 + radius * std::sin(phi)};
            const TPolygonF region = EllipseInBox(c, radius, radius, box);
            ASSERT_GE(region.size(), 3u) << radius << " " << towards;
            int arcChords = 0;
            for (std::size_t i = 0; i < region.size(); ++i) {
                const TPointF p = region[i], q = region[(i + 1) % region.size()];
                EXPECT_TRUE(box.Contains(p)) << p;
                const long double dp = std::hypot(p.x - c.x, p.y - c.y), dq = std::hypot(q.x - c.x, q.y - c.y);
                EXPECT_LE(dp, radius * (1 + 1e-15L)) << "outside the circle: " << p;
                const bool onArc = std::fabs(dp - radius) < 1e-3L && std::fabs(dq - radius) < 1e-3L;
                if (!onArc) continue;
                ++arcChords;
                const TPointF mid{(p.x + q.x) / 2, (p.y + q.y) / 2};
                const long double sagitta = radius - std::hypot(mid.x - c.x, mid.y - c.y);
                EXPECT_LE(sagitta, kFlatness * 1.001L) << radius << " " << towards << " chord " << p << " " << q;
                EXPECT_GE(sagitta, -1e-6L);
            }
            EXPECT_GT(arcChords, 0) << radius << " " << towards;
        }
}

// Pixel rows mirror exactly for a shape mirrored through a pixel centre, whatever its size:
// the faults this catches are half a pixel, so no tolerance is given.
TEST(PixelRows, MirroredShapesGiveMirroredRows) {
    for (long double radius : {17.0L, 2047.5L, 2049.0L, 1e6L + 0.25L, 4.2e9L}) {
        const TPointF c{3000, 77};
        for (std::int64_t dy = -40; dy <= 40; ++dy) {
            const TEllipseRows rows(c, radius, radius);
            const TSpan row = rows(2 * (77 + dy)).inside, mirror = rows(2 * (77 - dy)).inside;
            if (row.Empty())
                EXPECT_TRUE(mirror.Empty()) << radius << " dy " << dy;
            else
                EXPECT_EQ(mirror, (TSpan{6000 - row.right, 6000 - row.left})) << radius << " dy " << dy;
        }
    }
    for (long double R : {10.5L, 4150.0L, 4.2e9L}) {
        TPolygonF hexagon, mirrored;
        for (int k = 0; k < 6; ++k) {
            const long double t = (30 + 60 * k) * std::numbers::pi_v<long double> / 180;
            const TPointF p{std::round(R * std::cos(t)), std::round(R * std::sin(t))};
            hexagon.push_back({500 + p.x, 40 + p.y});
            mirrored.push_back({500 - p.x, 40 - p.y});
        }
        ASSERT_TRUE(IsConvex(hexagon));
        for (std::int64_t dy = -60; dy <= 60; ++dy) {
            const TSpan row = TConvexRows(hexagon)(2 * (40 + dy)).inside;
            const TSpan mirror = TConvexRows(mirrored)(2 * (40 - dy)).inside;
            if (row.Empty())
                EXPECT_TRUE(mirror.Empty()) << R << " dy " << dy;
            else
                EXPECT_EQ(mirror, (TSpan{1000 - row.right, 1000 - row.left})) << R << " dy " << dy;
        }
    }
}

// The integer rows and the long double ones decide every pixel alike, for radii on both sides
// of the integers' reach, centres on a pixel, between two and off both, and ellipses through
// lattice points (3-4-5 triangles and the like), where a centre lies exactly on the edge.
TEST(PixelRows, IntegerRowsEqualLongDoubleRows) {
    constexpr long double kLast = kWholeAxes / 2;  // the largest semi-axis the integers take
    struct TCase {
        long double a, b;
    };
    const TCase cases[] = {{0.5L, 0.5L},
                           {1, 1},
                           {1.5L, 2},
                           {5, 5},
                           {25, 25},
                           {65, 65},
                           {10, 7.5L},
                           {17, 17},
                           {2047.5L, 2048},
                           {2049, 1e4L},
                           {1e6L + 0.5L, 1e6L},
                           {kLast, kLast},
                           {kLast - 0.5L, kLast},
                           {kLast + 0.5L, kLast},
                           {kLast, kLast + 1}};
    constexpr int kW = 48, kH = 40;
    for (const TCase& e : cases)
        for (const TPointF at : {TPointF{20, 18}, TPointF{20.5L, 18}, TPointF{20, 17.5L}, TPointF{21.5L, 18.5L}})
            // The centre, and beside the raster so that its edge near the top and near the side crosses it.
            for (const TPointF c : {at, TPointF{at.x - e.a + 3, at.y}, TPointF{at.x, at.y + e.b - 5},
                                    TPointF{at.x + 0.7L * e.a, at.y - 0.7L * e.b}}) {
                const TEllipseRows fast(c, e.a, e.b), exact(c, e.a, e.b, TEllipseRows::TPath::LongDouble);
                const bool reach = 2 * e.a <= kWholeAxes && 2 * e.b <= kWholeAxes;
                const bool whole = 2 * c.x == std::floor(2 * c.x) && 2 * c.y == std::floor(2 * c.y);
                ASSERT_EQ(fast.Integral(), reach && whole) << e.a << " " << e.b << " at " << c;
                ASSERT_FALSE(exact.Integral());
                const auto first = static_cast<std::int64_t>(std::floor(c.y - e.b)) - 1;
                const auto last = static_cast<std::int64_t>(std::ceil(c.y + e.b)) + 1;
                EXPECT_EQ(ShapeRuns(fast, kW, kH, first, last), ShapeRuns(exact, kW, kH, first, last))
                    << e.a << " " << e.b << " at " << c;
            }
    // On the edge is inside: the circle of radius 5 about (20, 18) holds (23, 22) and (25, 18).
    const TEllipseRows five({20, 18}, 5, 5);
    EXPECT_EQ(five(2 * 22).inside, (TSpan{17, 23}));
    EXPECT_EQ(five(2 * 18).inside, (TSpan{15, 25}));
    EXPECT_EQ(five(2 * 23).inside, (TSpan{20, 20}));
    EXPECT_TRUE(five(2 * 23 + 1).inside.Empty());
}

// A crossing of exactly half a pixel, which floating point reaches from one side as
// 27.500000000000014 and from the other as 27.5: the runs must mirror all the same.
TEST(PixelRows, RunsMirrorAtHalfPixelCrossings) {
    const TPolygonF hexagon{{-94, 538}, {68, 258}, {392, 258}, {554, 538}, {392, 818}, {68, 818}};
    const auto runs = ShapeRuns(TConvexRows(hexagon), 460, 1076, 250, 826);
    std::vector<TPixelRun> mirrored;
    for (const TPixelRun& run : runs) mirrored.push_back({1076 - run.y, 460 - run.right, 460 - run.left, run.outline});
    std::sort(mirrored.begin(), mirrored.end(),
              [](const TPixelRun& a, const TPixelRun& b) { return a.y != b.y ? a.y < b.y : a.left < b.left; });
    // Only the rows and columns whose mirror is on the raster too.
    auto inside = [](const TPixelRun& r) { return r.y >= 1 && r.y <= 1075 && r.left >= 1 && r.right <= 459; };
    std::vector<TPixelRun> a, b;
    std::copy_if(runs.begin(), runs.end(), std::back_inserter(a), inside);
    std::copy_if(mirrored.begin(), mirrored.end(), std::back_inserter(b), inside);
    EXPECT_EQ(a, b);
}

TEST(PixelRows, OutlineIsCentredOnTheEdge) {
    // A square from 0.3 to 3.3: pixels 0 to 3 hold its sides, pixels 1 and 2 of rows 1 and 2 are
    // fill. Its top-left corner crosses neither centre line of pixel (0, 0), which stays out.
    const TPolygonF square{{0.3L, 0.3L}, {3.3L, 0.3L}, {3.3L, 3.3L}, {0.3L, 3.3L}};
    EXPECT_EQ(ShapeRuns(TConvexRows(square), 6, 6, 0, 4), (std::vector<TPixelRun>{{0, 1, 3, true},
                                                                                  {1, 0, 0, true},
                                                                                  {1, 1, 2, false},
                                                                                  {1, 3, 3, true},
                                                                                  {2, 0, 0, true},
                                                                                  {2, 1, 2, false},
                                                                                  {2, 3, 3, true},
                                                                                  {3, 0, 3, true}}));
    // A circle of radius 10: ink only within 0.71 px (half a pixel's diagonal) of its edge,
    // fill everywhere farther inside, nothing farther outside, and no gap in the ring.
    const TPointF c{12.25L, 11.5L};
    const auto runs = ShapeRuns(TEllipseRows(c, 10, 10), 25, 25, 0, 24);
    std::vector<int> kind(25 * 25, 0);  // 0 untouched, 1 outline, 2 fill
    for (const TPixelRun& run : runs)
        for (std::int64_t x = run.left; x <= run.right; ++x)
            kind[static_cast<std::size_t>(run.y * 25 + x)] = run.outline ? 1 : 2;
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 25; ++x) {
            const long double d = std::hypot(x - c.x, y - c.y) - 10;  // signed distance from the edge
            const int k = kind[static_cast<std::size_t>(y * 25 + x)];
            if (k == 1) {
                EXPECT_LE(std::fabs(d), 0.71L) << x << "," << y;
            }
            const int want = d < -0.71L ? 2 : d > 0.71L ? 0 : k;
            EXPECT_EQ(k, want) << x << "," << y;
        }
    for (int deg = 0; deg < 360; ++deg) {
        // Every point of the edge has ink within one pixel.
        const long double t = deg * std::numbers::pi_v<long double> / 180;
        const long double ex = c.x + 10 * std::cos(t), ey = c.y + 10 * std::sin(t);
        bool ink = false;
        for (int y = static_cast<int>(ey) - 1; y <= static_cast<int>(ey) + 2; ++y)
            for (int x = static_cast<int>(ex) - 1; x <= static_cast<int>(ex) + 2; ++x)
                ink = ink || (std::hypot(x - ex, y - ey) <= 1 && kind[static_cast<std::size_t>(y * 25 + x)] == 1);
        EXPECT_TRUE(ink) << deg << " degrees";
    }
    // Far off the raster, rows are held at its edges: a huge shape over all of it is fill.
    const auto all = ShapeRuns(TEllipseRows({3, 3}, 4e9L, 4e9L), 7, 4, -2, 10);
    EXPECT_EQ(all, (std::vector<TPixelRun>{{0, 0, 6, false}, {1, 0, 6, false}, {2, 0, 6, false}, {3, 0, 6, false}}));
}

TEST(TouchingHexagon, NeighboursShareAnEdgeOnTheExactLattice) {
    for (std::int32_t diameter : {2, 36, 37, 50, -36, 1000001, 2147483647})
        for (auto orientation : {TOrientation::LongRow, TOrientation::LongColumn}) {
            const TBoardSettings settings{TTileShape::Hexagons, 5, diameter, orientation, false};
            const std::int64_t r = TileRadius(diameter);
            const long double d = 2 * std::fabs(static_cast<long double>(r));
            const auto tiles = LayoutBoard(settings, 473, 481);
            std::vector<TPolygonF> hexagons;
            std::vector<TPointF> centres;
            for (const auto& tile : tiles) {
                centres.push_back(LatticeCentre(settings, 473, 481, tile));
                hexagons.push_back(TouchingHexagon(centres.back(), r, tile.angle));
                // The layout truncates and takes 0.866 for √3/2: at most 1 px and 2.6e-5 d per line pair off.
                EXPECT_LE(std::hypot(centres.back().x - tile.x, centres.back().y - tile.y), 1 + 5 * d * 2.6e-5L)
                    << tile;
            }
            int pairs = 0;
            for (std::size_t i = 0; i < tiles.size(); ++i)
                for (std::size_t j = i + 1; j < tiles.size(); ++j) {
                    const long double gap = std::hypot(centres[i].x - centres[j].x, centres[i].y - centres[j].y);
                    if (std::fabs(gap - d) > d * 0.1L) continue;
                    ++pairs;
                    EXPECT_NEAR(static_cast<double>(gap / d), 1, 1e-15) << diameter;
                    int shared = 0;
                    for (const TPointF& p : hexagons[i])
                        for (const TPointF& q : hexagons[j]) shared += std::hypot(p.x - q.x, p.y - q.y) <= d * 1e-12L;
                    EXPECT_EQ(shared, 2) << "tiles " << tiles[i] << " and " << tiles[j] << ", D " << diameter;
                }
            EXPECT_EQ(pairs, 240) << "every neighbour pair of the 91 board, D " << diameter;
        }
}

}  // namespace
}  // namespace tessaly
