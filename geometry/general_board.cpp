// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/general_board.h"

#include <cassert>
#include <cstdlib>
#include <ostream>

#include "geometry/extended.h"

namespace tessaly {

bool InGrid(const TGrid& grid, TAxial c) {
    if (!IsValidGrid(grid)) return false;
    if (grid.kind == TGridKind::Rhombus) return c.q >= 0 && c.q < grid.n && c.r >= 0 && c.r < grid.m;
    const int s = grid.n - 1;
    const int sum = c.q + c.r;
    return c.q >= -s && c.q <= s && c.r >= -s && c.r <= s && sum >= -s && sum <= s;
}

std::vector<TAxial> GridCells(const TGrid& grid) {
    std::vector<TAxial> cells;
    if (!IsValidGrid(grid)) return cells;
    cells.reserve(static_cast<std::size_t>(GridCellCount(grid)));
    if (grid.kind == TGridKind::Rhombus) {
        for (int r = 0; r < grid.m; ++r)
            for (int q = 0; q < grid.n; ++q) cells.push_back({q, r});
        return cells;
    }
    const int s = grid.n - 1;
    for (int pair = 0; pair <= s; ++pair) {
        // Row −pair runs from q = pair − s, row +pair from q = −s, both 2s + 1 − pair long.
        for (int t = 0; t <= 2 * s - pair; ++t) {
            cells.push_back({pair - s + t, -pair});
            if (pair > 0) cells.push_back({-s + t, pair});
        }
    }
    return cells;
}

std::vector<TCellPlacement> LayoutGrid(const TGrid& grid, std::int32_t diameter, TOrientation orientation, int width,
                                       int height) {
    assert(IsValidGrid(grid) && "grid sizes must lie in 1..40");
    std::vector<TCellPlacement> out;
    if (!IsValidGrid(grid)) return out;

    const std::int64_t r = TileRadius(diameter);
    const std::int64_t d = 2 * r;
    const bool longRow = orientation == TOrientation::LongRow;
    const int angle = longRow ? 30 : 0;
    const std::int64_t centreAlong = longRow ? width / 2 : height / 2;
    const std::int64_t centreAcross = longRow ? height / 2 : width / 2;

    // Hexagons are centred on cell (0, 0). A rhombus's middle is at q = (n − 1) / 2 and
    // r = (m − 1) / 2: in half pitches, line r lies 2r − (m − 1) from the middle, and the
    // cells' span along the lines is ((n − 1) d + (m − 1) r), halved toward zero.
    const bool rhombus = grid.kind == TGridKind::Rhombus;
    const std::int64_t alongStart = rhombus ? centreAlong - ((grid.n - 1) * d + (grid.m - 1) * r) / 2 : centreAlong;
    const std::vector<TAxial> cells = GridCells(grid);
    out.reserve(cells.size());
    for (const TAxial& c : cells) {
        const int halfPitches = LineHalfPitches(grid, c);
        // j half pitches at radius r are LayoutBoard's j / 2 pairs at pitch 2r to the bit: doubling j
        // and halving the pitch are exact. |j| ≤ 2 × 39 and |r| < 2^30 keep it inside 64 bits.
        const std::int64_t offset = LineOffset(std::abs(halfPitches), r);
        const std::int64_t along = alongStart + c.q * d + c.r * r;
        const std::int64_t across = halfPitches < 0 ? centreAcross - offset : centreAcross + offset;
        out.push_back(longRow ? TCellPlacement{c, along, across, angle} : TCellPlacement{c, across, along, angle});
    }
    return out;
}

std::vector<TGridEdge> GridEdges(const TGrid& grid) {
    std::vector<TGridEdge> edges;
    if (!IsValidGrid(grid)) return edges;
    edges.reserve(static_cast<std::size_t>(GridEdgeCount(grid)));
    for (const TAxial& c : GridCells(grid)) {
        for (int k = 0; k < 6; ++k) {
            const bool boundary = !InGrid(grid, Neighbour(c, k));
            if (k < 3 || boundary) edges.push_back({c, k, CellCorner(c, k + 5), CellCorner(c, k), boundary});
        }
    }
    return edges;
}

std::ostream& operator<<(std::ostream& out, const TAxial& c) { return out << "(" << c.q << ", " << c.r << ")"; }

std::ostream& operator<<(std::ostream& out, TGridKind kind) {
    return out << (kind == TGridKind::Hexagon ? "Hexagon" : "Rhombus");
}

std::ostream& operator<<(std::ostream& out, const TGrid& g) {
    if (g.kind == TGridKind::Hexagon) return out << "Hexagon side " << g.n;
    return out << "Rhombus " << g.n << "x" << g.m;
}

std::ostream& operator<<(std::ostream& out, const TCellPlacement& p) {
    return out << p.cell << " at (" << p.x << ", " << p.y << ") " << p.angle << "deg";
}

std::ostream& operator<<(std::ostream& out, const TCorner& c) { return out << "<" << c.u << ", " << c.v << ">"; }

std::ostream& operator<<(std::ostream& out, const TGridEdge& e) {
    return out << e.cell << " edge " << e.direction << " " << e.from << "-" << e.to << (e.boundary ? " boundary" : "");
}

}  // namespace tessaly
