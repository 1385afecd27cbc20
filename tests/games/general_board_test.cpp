// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "geometry/board.h"
#include "geometry/general_board.h"
#include "layout_table.h"

namespace tessaly {
namespace {

// Pins down the hexagon and rhombus grids on three levels: which cells a grid holds, which edges
// those cells share, and where each cell lands in pixels. GridCells is checked against InGrid and
// GridCellCount, GridEdges against Neighbour, CellCorner and GridEdgeCount, so a slip in one shows
// as a disagreement with the others. LayoutGrid is compared with LayoutBoard on the hexagons both
// can lay out, then with hand-worked pixels, then with lattice rules that hold at extreme
// diameters. The tests share no state; SampleGrids feeds both the lattice and the edge checks.
constexpr int kW = 473, kH = 481;  // the window's drawing area, px

// Both size limits, 1 and 40, appear in both shapes. The one-cell-wide rhombi come both ways
// round, 1 by 40 and 40 by 1, so that swapping n and m cannot go unnoticed.
std::vector<TGrid> SampleGrids() {
    std::vector<TGrid> grids;
    for (int s : {1, 2, 3, 6, 7, 8, 10, 11, 39, 40}) grids.push_back(HexagonGrid(s));
    for (auto [n, m] : {std::pair{1, 1},
                        {1, 2},
                        {2, 1},
                        {2, 2},
                        {3, 4},
                        {7, 3},
                        {11, 11},
                        {19, 19},
                        {1, 40},
                        {40, 1},
                        {39, 40},
                        {40, 40}})
        grids.push_back(RhombusGrid(n, m));
    return grids;
}

// The six boards of the window, tile for tile: every diameter of the cross-processor table.
TEST(LayoutGrid, HexagonsOfSideOneToSixAreLayoutBoardExactly) {
    for (std::int32_t diameter : TableDiameters()) {
        for (auto orientation : {TOrientation::LongRow, TOrientation::LongColumn}) {
            for (int k = 0; k < kSizeCount; ++k) {
                TBoardSettings settings;
                settings.sizeIndex = k;
                settings.diameter = diameter;
                settings.orientation = orientation;
                const auto tiles = LayoutBoard(settings, kTableWidth, kTableHeight);
                // sizeIndex counts from 0 and the side of a hexagon from 1, hence k + 1. The cells
                // are compared by index, so GridCells' order is part of the contract: it has to
                // follow the tiles' letters.
                const auto cells = LayoutGrid(HexagonGrid(k + 1), diameter, orientation, kTableWidth, kTableHeight);
                ASSERT_EQ(cells.size(), tiles.size());
                for (std::size_t i = 0; i < tiles.size(); ++i) {
                    const TTilePlacement& t = tiles[i];
                    // The letters run on past 'Z': the 91 tiles of side six end at 65 + 90 = 155.
                    ASSERT_EQ(t.letter, 'A' + i);
                    ASSERT_TRUE(cells[i].x == t.x && cells[i].y == t.y && cells[i].angle == t.angle)
                        << settings << " tile " << i << ": " << t << " vs " << cells[i];
                }
            }
        }
    }
}

// The first cell stands half the span before the centre, which is 473 / 2 = 236 across and 481 / 2
// = 240 down. Two cells on two lines span 36 + 18 = 54 px, so x starts at 236 − 27 = 209, and the
// second line starts r = 18 further on, at 227.
TEST(LayoutGrid, RhombusWorkedExamples) {
    // r = 18, d = 36; the middle lines lie trunc(1 × 0.866 × 18) = 15 px above and below the centre.
    EXPECT_EQ(LayoutGrid(RhombusGrid(2, 2), 36, TOrientation::LongRow, kW, kH),
              (std::vector<TCellPlacement>{
                  {{0, 0}, 209, 225, 30}, {{1, 0}, 245, 225, 30}, {{0, 1}, 227, 255, 30}, {{1, 1}, 263, 255, 30}}));
    // Three lines: the middle one on the centre, the others trunc(0.866 × 36) = 31 px away.
    EXPECT_EQ(LayoutGrid(RhombusGrid(1, 3), 36, TOrientation::LongColumn, kW, kH),
              (std::vector<TCellPlacement>{{{0, 0}, 205, 222, 0}, {{0, 1}, 236, 240, 0}, {{0, 2}, 267, 258, 0}}));
    // A negative diameter runs the line backwards. -37 halves towards zero to r = -18, so d = -36
    // and the span is -72: the first cell is at 236 + 36 = 272 and the last at 200.
    EXPECT_EQ(LayoutGrid(RhombusGrid(3, 1), -37, TOrientation::LongRow, kW, kH),
              (std::vector<TCellPlacement>{{{0, 0}, 272, 240, 30}, {{1, 0}, 236, 240, 30}, {{2, 0}, 200, 240, 30}}));
}

// Cells d apart along a line, each line r along from the one before, lines at the offsets of
// the 0.866 factor from the middle, and the board its own point reflection about the centre
// (a rhombus whose span is odd px to within that px): at the extremes, where a wrap would show.
TEST(LayoutGrid, LatticeAndSymmetryHoldAtEveryDiameterMagnitude) {
    for (std::int32_t diameter :
         {INT32_MIN, INT32_MIN + 1, -1000001, -37, -1, 0, 1, 2, 36, 999999, 2000000001, INT32_MAX - 1, INT32_MAX}) {
        // Taken in 64 bits, because the spans below outgrow 32: at INT32_MAX d is 2147483646, and
        // a side of 40 cells is 39 times that.
        const std::int64_t r = TileRadius(diameter), d = 2 * r;
        for (const TGrid& grid : SampleGrids()) {
            for (auto orientation : {TOrientation::LongRow, TOrientation::LongColumn}) {
                const auto cells = LayoutGrid(grid, diameter, orientation, kW, kH);
                ASSERT_EQ(cells.size(), static_cast<std::size_t>(GridCellCount(grid)));
                const bool row = orientation == TOrientation::LongRow;
                // Keyed by cell, not by position: with a diameter of -1, 0 or 1 the radius is 0
                // and all cells fall on one point.
                std::map<TAxial, TCellPlacement> at;
                for (const auto& c : cells) at.emplace(c.cell, c);
                // "Along" is the direction in which q grows, x for long rows and y for long
                // columns; "across" leads from line to line. Naming them so lets one set of checks
                // serve both orientations.
                const std::int64_t cAlong = row ? kW / 2 : kH / 2, cAcross = row ? kH / 2 : kW / 2;
                for (const auto& [cell, p] : at) {
                    const std::int64_t along = row ? p.x : p.y, across = row ? p.y : p.x;
                    if (auto e = at.find({cell.q + 1, cell.r}); e != at.end()) {
                        ASSERT_EQ((row ? e->second.x : e->second.y) - along, d) << grid << " " << p;
                    }
                    if (auto s = at.find({cell.q, cell.r + 1}); s != at.end()) {
                        ASSERT_EQ((row ? s->second.x : s->second.y) - along, r) << grid << " " << p;
                        const std::int64_t next = row ? s->second.y : s->second.x;
                        // Only the direction is checked here, since truncation makes the gaps
                        // between lines uneven. Equality must pass, as lines coincide when r is 0.
                        ASSERT_TRUE(r >= 0 ? next >= across : next <= across) << grid << " " << p;
                    }
                    // A hexagon has cell (0, 0) at its centre, a rhombus at its corner, so the
                    // opposite cell is found by negating in one and by counting back from the far
                    // corner in the other.
                    const TAxial mirror = grid.kind == TGridKind::Hexagon
                                              ? TAxial{-cell.q, -cell.r}
                                              : TAxial{grid.n - 1 - cell.q, grid.m - 1 - cell.r};
                    const TCellPlacement& m = at.at(mirror);
                    ASSERT_EQ(across + (row ? m.y : m.x), 2 * cAcross) << grid << " " << p;
                    const std::int64_t span = (grid.n - 1) * d + (grid.m - 1) * r;
                    // Half of an odd span is truncated, which leaves the pair's sum off by the
                    // remainder. A 1 by 2 rhombus of diameter 2 spans 1 px: its cells stand at 236
                    // and 237, and 473 = 2 × 236 + 1. The remainder keeps the span's sign, so a
                    // negative odd span gives -1.
                    const std::int64_t slack = grid.kind == TGridKind::Rhombus ? span % 2 : 0;
                    ASSERT_EQ(along + (row ? m.x : m.y), 2 * cAlong + slack) << grid << " " << p;
                    ASSERT_EQ(p.angle, row ? 30 : 0);
                }
            }
        }
    }
}

TEST(LayoutGrid, LinesSitAtTheDecimalFactorOffsets) {
    // Line i of a hexagon at trunc((i × 0.866) × 2r): 1732 i in decimal, but in binary some
    // of the rounded products fall just short of it and truncate one lower.
    const auto cells = LayoutGrid(HexagonGrid(40), 2000, TOrientation::LongRow, 0, 0);
    std::map<int, std::int64_t> lineY;
    for (const auto& c : cells) lineY[c.cell.r] = c.y;
    for (int i = 0; i < 40; ++i) {
        EXPECT_GE(lineY[i], 1732 * i - 1) << i;
        EXPECT_LE(lineY[i], 1732 * i) << i;
        EXPECT_EQ(lineY[-i], -lineY[i]) << i;
    }
    EXPECT_EQ(lineY[1], 1732);
    EXPECT_EQ(lineY[3], 5195);
    EXPECT_EQ(lineY[38], 65815);
    EXPECT_EQ(lineY[39], 67548);
}

TEST(GridCells, EveryCellOnceInsideTheShape) {
    for (int n = 1; n <= kMaxGridSide; ++n) {
        for (const TGrid& grid : {HexagonGrid(n), RhombusGrid(n, 1), RhombusGrid(n, 40), RhombusGrid(n, 17)}) {
            const auto cells = GridCells(grid);
            ASSERT_EQ(cells.size(), static_cast<std::size_t>(GridCellCount(grid))) << grid;
            const std::set<TAxial> unique(cells.begin(), cells.end());
            ASSERT_EQ(unique.size(), cells.size()) << grid;
            // Finding as many cells inside as the list holds, each of them in the list, proves the
            // two sets equal. The scan to ±45 goes past the outermost coordinate, 39, so InGrid is
            // also tried beyond the rim.
            int inside = 0;
            for (int q = -45; q <= 45; ++q)
                for (int r = -45; r <= 45; ++r)
                    if (InGrid(grid, {q, r})) {
                        ++inside;
                        ASSERT_TRUE(unique.count({q, r})) << grid << " " << TAxial{q, r};
                    }
            ASSERT_EQ(inside, GridCellCount(grid)) << grid;
        }
    }
    // A hexagon of side n has 3n(n − 1) + 1 cells: 3 × 5 × 4 + 1 = 61 for side 5.
    EXPECT_EQ(GridCellCount(HexagonGrid(5)), 61);
    EXPECT_EQ(GridCellCount(HexagonGrid(6)), 91);
    EXPECT_EQ(GridCellCount(HexagonGrid(8)), 169);
    EXPECT_EQ(GridCellCount(HexagonGrid(10)), 271);
    EXPECT_EQ(GridCellCount(HexagonGrid(40)), 4681);
}

TEST(GridCells, SizesOutsideOneToFortyAreNoBoard) {
    for (const TGrid& grid : {HexagonGrid(0), HexagonGrid(41), HexagonGrid(-3), RhombusGrid(0, 5), RhombusGrid(5, 0),
                              RhombusGrid(41, 1), RhombusGrid(1, 41), RhombusGrid(INT32_MIN, INT32_MAX)}) {
        EXPECT_FALSE(IsValidGrid(grid)) << grid;
        EXPECT_TRUE(GridCells(grid).empty()) << grid;
        EXPECT_TRUE(GridEdges(grid).empty()) << grid;
        // Cell (0, 0) belongs to every valid grid, so a refusal here can come only from the sizes.
        EXPECT_FALSE(InGrid(grid, {0, 0})) << grid;
    }
    EXPECT_TRUE(IsValidGrid({TGridKind::Hexagon, 40, 0})) << "a hexagon ignores m";
}

// With NDEBUG the call must return an empty layout; without it the process must die with "grid
// sizes" in its message. The suite's name ends in DeathTest so that GoogleTest runs it before the
// ordinary suites.
TEST(LayoutGridDeathTest, InvalidGridIsAProgrammingError) {
    for (const TGrid& grid : {HexagonGrid(0), RhombusGrid(3, 41)}) {
#ifdef NDEBUG
        EXPECT_TRUE(LayoutGrid(grid, 36, TOrientation::LongRow, kW, kH).empty()) << grid;
#else
        EXPECT_DEATH(LayoutGrid(grid, 36, TOrientation::LongRow, kW, kH), "grid sizes") << grid;
#endif
    }
}

// Each shared edge once: counts against the formula and against Euler's V − E + F = 2, every
// cell's six edges present by their corners, and boundary edges those with no cell beyond.
TEST(GridEdges, DistinctEdgesOfEveryCell) {
    EXPECT_EQ(GridEdgeCount(HexagonGrid(6)), 306);
    EXPECT_EQ(GridEdgeCount(HexagonGrid(1)), 6);
    EXPECT_EQ(GridEdgeCount(HexagonGrid(2)), 30);
    EXPECT_EQ(GridEdgeCount(RhombusGrid(11, 11)), 406);
    std::vector<TGrid> grids = SampleGrids();
    for (int n = 1; n <= kMaxGridSide; ++n) grids.push_back(HexagonGrid(n));
    for (const TGrid& grid : grids) {
        const auto edges = GridEdges(grid);
        ASSERT_EQ(edges.size(), static_cast<std::size_t>(GridEdgeCount(grid))) << grid;
        std::set<std::pair<TCorner, TCorner>> unique;
        std::set<TCorner> corners;
        int boundary = 0;
        for (const TGridEdge& e : edges) {
            // Ordering the two ends makes an edge the same whichever way it is drawn, so one
            // listed from both of its cells would leave the set smaller than the list.
            unique.insert(std::minmax(e.from, e.to));
            corners.insert(e.from);
            corners.insert(e.to);
            ASSERT_EQ(e.boundary, !InGrid(grid, Neighbour(e.cell, e.direction))) << e;
            boundary += e.boundary;
        }
        ASSERT_EQ(unique.size(), edges.size()) << grid;
        // F is the cells plus the one face outside the board. For a single hexagon: 6 − 6 + 1 + 1
        // = 2.
        ASSERT_EQ(static_cast<int>(corners.size()) - GridEdgeCount(grid) + GridCellCount(grid) + 1, 2) << grid;
        // A hexagon of side 6 has 12 × 6 − 6 = 66 rim edges, an 11 by 11 rhombus 44 + 44 − 2 = 86.
        // Inner edges serve two cells, so the total is three per cell plus half the rim: 273 + 33
        // = 306.
        const int expectedBoundary = grid.kind == TGridKind::Hexagon ? 12 * grid.n - 6 : 4 * grid.n + 4 * grid.m - 2;
        ASSERT_EQ(boundary, expectedBoundary) << grid;
        for (const TAxial& c : GridCells(grid))
            for (int k = 0; k < 6; ++k)
                ASSERT_TRUE(unique.count(std::minmax(CellCorner(c, k + 5), CellCorner(c, k)))) << grid << c << k;
    }
}

// Side k of a cell runs from corner k + 5 to corner k, and the neighbour across it sees the same
// edge as its side k + 3. The indices go past 5 here, so both Neighbour and CellCorner have to
// wrap round at 6.
TEST(GridEdges, NeighboursShareTheirFacingEdge) {
    for (int k = 0; k < 6; ++k) {
        const TAxial c{2, -1}, n = Neighbour(c, k);
        EXPECT_EQ(std::minmax(CellCorner(c, k + 5), CellCorner(c, k)),
                  std::minmax(CellCorner(n, k + 2), CellCorner(n, k + 3)))
            << k;
        EXPECT_EQ(Neighbour(n, k + 3), c) << k;
    }
}

}  // namespace
}  // namespace tessaly
