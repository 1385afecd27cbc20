// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "geometry/board.h"

namespace tessaly {

// A cell in axial coordinates. In the long-row orientation q runs along the rows (rightward)
// and r down the rows, each row half a cell right of the one above; the long column is the
// same picture with x and y exchanged.
struct TAxial {
    int q, r;

    friend bool operator==(const TAxial&, const TAxial&) = default;
    friend auto operator<=>(const TAxial&, const TAxial&) = default;
};

// The six neighbours, clockwise on screen from the one along +q; direction k and k + 3 are
// opposite. Cell edge k faces neighbour k.
inline constexpr std::array<TAxial, 6> kAxialDirections = {{{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}}};

constexpr TAxial Neighbour(TAxial cell, int direction) {
    const TAxial d = kAxialDirections[static_cast<std::size_t>(((direction % 6) + 6) % 6)];
    return {cell.q + d.q, cell.r + d.r};
}

enum class TGridKind { Hexagon, Rhombus };

inline constexpr int kMaxGridSide = 40;  // cells along any side of a general board

// A hexagon-shaped board of side n (cells with max(|q|, |r|, |q + r|) < n, centred on (0, 0)),
// or a rhombus of n cells along q by m along r (0 ≤ q < n, 0 ≤ r < m). m is ignored for hexagons.
struct TGrid {
    TGridKind kind = TGridKind::Hexagon;
    int n = 3;
    int m = 3;

    friend bool operator==(const TGrid&, const TGrid&) = default;
};

constexpr TGrid HexagonGrid(int side) { return {TGridKind::Hexagon, side, side}; }
constexpr TGrid RhombusGrid(int n, int m) { return {TGridKind::Rhombus, n, m}; }

// Both sizes within 1..kMaxGridSide (for a hexagon only n counts).
constexpr bool IsValidGrid(const TGrid& grid) {
    const bool nOk = grid.n >= 1 && grid.n <= kMaxGridSide;
    return grid.kind == TGridKind::Hexagon ? nOk : nOk && grid.m >= 1 && grid.m <= kMaxGridSide;
}

// 3n² − 3n + 1 for a hexagon, n × m for a rhombus.
constexpr int GridCellCount(const TGrid& grid) {
    return grid.kind == TGridKind::Hexagon ? 3 * grid.n * grid.n - 3 * grid.n + 1 : grid.n * grid.m;
}

// Distinct cell edges, a shared edge counted once: 9n² − 3n for a hexagon (the 91-cell board
// has 306, not 6 × 91), 3nm + 2n + 2m − 1 for a rhombus.
constexpr int GridEdgeCount(const TGrid& grid) {
    return grid.kind == TGridKind::Hexagon ? 9 * grid.n * grid.n - 3 * grid.n
                                           : 3 * grid.n * grid.m + 2 * grid.n + 2 * grid.m - 1;
}

bool InGrid(const TGrid& grid, TAxial cell);

// Every cell in drawing order. Hexagons: the long line left to right, then for each line pair
// outward the cells above and below the long line alternately, left to right, the order
// LayoutBoard draws in. Rhombi: row by row from r = 0, q ascending. Invalid grids give none.
std::vector<TAxial> GridCells(const TGrid& grid);

// How far the line through the cell lies from the board's middle, in half line pitches, signed
// as r: 2r for a hexagon, 2r − (m − 1) for a rhombus. Defined for cells off the board too.
constexpr int LineHalfPitches(const TGrid& grid, TAxial cell) {
    return grid.kind == TGridKind::Rhombus ? 2 * cell.r - (grid.m - 1) : 2 * cell.r;
}

struct TCellPlacement {
    TAxial cell;
    std::int64_t x, y;  // centre, drawing-area px, y downward
    int angle;  // start angle of the hexagon outline, degrees: 30 or 0

    friend bool operator==(const TCellPlacement&, const TCellPlacement&) = default;
};

// The board's cells around the centre (width div 2, height div 2), in GridCells order, with
// the arithmetic of LayoutBoard: r = D div 2, d = 2r, cells d apart along a line and lines
// trunc((j × 0.866) × r) from the board's middle, j counting half line pitches and both
// products rounded to x87 extended precision. For hexagons of side 1..6 this is LayoutBoard's
// board of sizeIndex side − 1, tile for tile. Exact, without overflow, for every 32-bit D.
// A rhombus whose span along its lines is an odd number of px sits half a px off centre,
// toward its last cell.
std::vector<TCellPlacement> LayoutGrid(const TGrid& grid, std::int32_t diameter, TOrientation orientation, int width,
                                       int height);

// A cell corner in thirds of the axial lattice: corner k of a cell, between edges k and k + 1,
// is 3 × cell + direction k + direction k + 1, so neighbours share corners exactly.
struct TCorner {
    int u, v;

    friend bool operator==(const TCorner&, const TCorner&) = default;
    friend auto operator<=>(const TCorner&, const TCorner&) = default;
};

constexpr TCorner CellCorner(TAxial cell, int k) {
    const TAxial a = Neighbour({0, 0}, k), b = Neighbour({0, 0}, k + 1);
    return {3 * cell.q + a.q + b.q, 3 * cell.r + a.r + b.r};
}

// One edge of the board's cells: edge `direction` of `cell`, from corner direction − 1 to
// corner direction.
struct TGridEdge {
    TAxial cell;
    int direction;
    TCorner from, to;
    bool boundary;  // no cell beyond it

    friend bool operator==(const TGridEdge&, const TGridEdge&) = default;
};

// Every distinct edge once, in GridCells order: a cell's edges 0..2, and 3..5 where no cell
// lies beyond them. GridEdgeCount(grid) of them.
std::vector<TGridEdge> GridEdges(const TGrid& grid);

std::ostream& operator<<(std::ostream& out, const TAxial& cell);
std::ostream& operator<<(std::ostream& out, TGridKind kind);
std::ostream& operator<<(std::ostream& out, const TGrid& grid);
std::ostream& operator<<(std::ostream& out, const TCellPlacement& placement);
std::ostream& operator<<(std::ostream& out, const TCorner& corner);
std::ostream& operator<<(std::ostream& out, const TGridEdge& edge);

}  // namespace tessaly
