// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/cut_lines.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <map>
#include <ostream>
#include <set>

#include "drawing/cell_palette.h"
#include "drawing/game_drawer.h"

namespace tessaly {

namespace {

// Turns a board into the geometry a cutting machine follows, in mm. Both CutSheet overloads start
// from Cells, which checks the input and lays out the rim and the cell edges or circles around the
// lattice's own origin. The board overload then adds shade and edge layers, labels and pieces in
// those same coordinates. Frame comes last: it measures the result, shifts it into the sheet and
// sets the width and height. An empty rim marks rejected input, and such a sheet is returned
// without being framed.
constexpr double kHalfSqrt3 = 0.86602540378443864676;

// Corners are in thirds of the axial lattice, so a cell centre is a corner of 3q, 3r.
TPointMm LatticePoint(double u, double v, TOrientation orientation, double cellMm) {
    // A step of 3 in u moves one cell along the row; a step of 3 in v moves half a cell along and
    // √3/2 across. With 20 mm cells, u = 0, v = 3 gives along 10 and across 17.32, which is again
    // 20 mm from the origin.
    const double along = (u + v / 2) / 3 * cellMm;
    const double across = v * kHalfSqrt3 / 3 * cellMm;
    return orientation == TOrientation::LongRow ? TPointMm{along, across} : TPointMm{across, along};
}

TPointMm Corner(TCorner c, TOrientation orientation, double cellMm) {
    return LatticePoint(c.u, c.v, orientation, cellMm);
}

TPointMm CellCentre(TAxial c, TOrientation orientation, double cellMm) {
    return LatticePoint(3.0 * c.q, 3.0 * c.r, orientation, cellMm);
}

TPointMm Toward(TPointMm from, TPointMm to, double t) {
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
}

// The boundary edges run the same way round every cell, so they join head to tail into the
// board's one outline (its boards have no holes).
TOutlineMm Rim(const std::vector<TGridEdge>& edges, TOrientation orientation, double cellMm) {
    // Keyed by starting corner, so the walk below finds the following edge whatever order the
    // edges came in.
    std::map<TCorner, TCorner> next;
    for (const TGridEdge& e : edges)
        if (e.boundary) next[e.from] = e.to;
    TOutlineMm rim;
    if (next.empty()) return rim;
    // The smallest corner in the map's order, so the outline starts at the same place however the
    // edges are listed.
    const TCorner start = next.begin()->first;
    TCorner at = start;
    // The start is not repeated at the end, as the outline closes itself. The size limit ends the
    // walk should it fall into a loop that never returns to the start; a corner with no outgoing
    // edge makes at() throw.
    do {
        rim.push_back(Corner(at, orientation, cellMm));
        at = next.at(at);
    } while (!(at == start) && rim.size() <= next.size());
    return rim;
}

// Every side moved outwards by d, the corners where the moved sides meet.
TOutlineMm Offset(const TOutlineMm& outline, double d) {
    const std::size_t n = outline.size();
    if (n < 3 || d == 0) return outline;
    double area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const TPointMm &p = outline[i], &q = outline[(i + 1) % n];
        area += p.x * q.y - q.x * p.y;
    }
    // The sum is twice the signed area, and its sign tells which way round the outline runs. The
    // two orientations swap x and y, which reverses that direction, so without the sign one of
    // them would shrink instead of grow.
    const double sign = area > 0 ? 1 : -1;
    auto normal = [&](const TPointMm& p, const TPointMm& q) {
        const double dx = q.x - p.x, dy = q.y - p.y, length = std::hypot(dx, dy);
        return TPointMm{sign * dy / length, -sign * dx / length};
    };
    TOutlineMm moved(n);
    for (std::size_t i = 0; i < n; ++i) {
        const TPointMm& prev = outline[(i + n - 1) % n];
        const TPointMm& p = outline[i];
        const TPointMm& nextPoint = outline[(i + 1) % n];
        const TPointMm a = normal(prev, p), b = normal(p, nextPoint);
        // Moving by k(a + b) shifts the corner by exactly d along both normals, because (a + b)·a
        // is 1 + a·b. Hexagon sides turn by 60° at a corner, so a·b is 0.5: for d = 0.1 the corner
        // itself moves about 0.115.
        const double k = d / (1 + a.x * b.x + a.y * b.y);
        moved[i] = {p.x + k * (a.x + b.x), p.y + k * (a.y + b.y)};
    }
    return moved;
}

TOutlineMm Hexagon(TAxial cell, TOrientation orientation, double cellMm) {
    TOutlineMm hexagon;
    for (int k = 0; k < 6; ++k) hexagon.push_back(Corner(CellCorner(cell, k), orientation, cellMm));
    return hexagon;
}

std::string Capitals(std::string_view name) {
    std::string out(name);
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Moves everything so that the top-left of the outlines and label centres sits half a cell in.
void Frame(TCutSheet& sheet, double cellMm) {
    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    double maxX = -minX, maxY = -minX;
    // Only the rim and the engravings are measured, since cells, shades and rings lie within the
    // rim while outside labels stand beyond it. With neither present the bounds would stay
    // infinite, so callers frame only a sheet that has a rim.
    auto extend = [&](const TPointMm& p) {
        minX = std::min(minX, p.x), minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    };
    for (const TPointMm& p : sheet.rim) extend(p);
    for (const TEngraving& e : sheet.engravings) extend(e.centre);
    const double margin = cellMm / 2;
    // With minX = -10 and 20 mm cells, a point at -10 lands at 10. Every list of the sheet has to
    // pass through this, or its shapes would stay behind in lattice coordinates.
    auto move = [&](TPointMm& p) { p = {p.x - minX + margin, p.y - minY + margin}; };
    for (TPointMm& p : sheet.rim) move(p);
    for (TSegmentMm& s : sheet.inner) move(s.a), move(s.b);
    for (TRingMm& r : sheet.cells) move(r.centre);
    for (TShadeLayer& layer : sheet.shades) {
        for (TOutlineMm& outline : layer.outlines)
            for (TPointMm& p : outline) move(p);
        for (TRingMm& r : layer.circles) move(r.centre);
    }
    for (TEngraving& e : sheet.engravings) move(e.centre);
    for (TRingMm& r : sheet.rings) move(r.centre);
    sheet.width = maxX - minX + 2 * margin;
    sheet.height = maxY - minY + 2 * margin;
}

bool Valid(const TGrid& grid, const TCutOptions& options) {
    // A NaN fails these comparisons too; isfinite is there for an infinite cell size.
    return options.cellMm > 0 && std::isfinite(options.cellMm) && options.kerfMm >= 0 && options.kerfMm <= kMaxKerfMm &&
           IsValidGrid(grid);
}

TCutSheet Cells(const TGrid& grid, TOrientation orientation, const TCutOptions& options) {
    TCutSheet sheet;
    if (!Valid(grid, options)) return sheet;
    const double cellMm = options.cellMm;
    const std::vector<TGridEdge> edges = GridEdges(grid);
    // Half the kerf goes on each side of the cut, so a kerf of 0.2 moves the rim out by 0.1. Inner
    // edges and circles keep their nominal places.
    sheet.rim = Offset(Rim(edges, orientation, cellMm), options.kerfMm / 2);
    if (options.shape == TTileShape::Hexagons) {
        for (const TGridEdge& e : edges)
            if (!e.boundary)
                sheet.inner.push_back({Corner(e.from, orientation, cellMm), Corner(e.to, orientation, cellMm)});
    } else {
        // Neighbouring centres are one cell size apart, so circles of half that radius just touch.
        for (const TAxial& c : GridCells(grid)) sheet.cells.push_back({CellCentre(c, orientation, cellMm), cellMm / 2});
    }
    return sheet;
}

}  // namespace

std::string ShadeLayerName(TPaletteColor color) { return "SHADE-" + Capitals(PaletteEntry(color).name); }
std::string EdgeLayerName(TPaletteColor color) { return "EDGE-" + Capitals(PaletteEntry(color).name); }

TCutSheet CutSheet(const TGrid& grid, TOrientation orientation, const TCutOptions& options) {
    TCutSheet sheet = Cells(grid, orientation, options);
    if (!sheet.rim.empty()) Frame(sheet, options.cellMm);
    return sheet;
}

TCutSheet CutSheet(const TGameBoard& board, const TCutOptions& options) {
    TCutSheet sheet = Cells(board.grid, board.orientation, options);
    if (sheet.rim.empty()) return sheet;
    const double cellMm = options.cellMm;
    const TOrientation orientation = board.orientation;

    std::set<TPaletteColor> fills;
    for (const TCellStyle& c : board.cells) fills.insert(c.fill);
    // Finds a layer by name or appends it, so layers stand in order of first use. The reference
    // holds only until the next call, as appending may move the vector's elements.
    auto layer = [&](std::string name, TPaletteColor color) -> TShadeLayer& {
        for (TShadeLayer& l : sheet.shades)
            if (l.name == name) return l;
        return sheet.shades.emplace_back(TShadeLayer{std::move(name), PaletteEntry(color).rgb, {}, {}});
    };
    // A single shade over the whole board tells nothing apart, so it gets no layer.
    if (fills.size() > 1)
        for (const TCellStyle& c : board.cells) {
            TShadeLayer& shade = layer(ShadeLayerName(c.fill), c.fill);
            if (options.shape == TTileShape::Hexagons)
                shade.outlines.push_back(Hexagon(c.cell, orientation, cellMm));
            else
                shade.circles.push_back({CellCentre(c.cell, orientation, cellMm), cellMm / 2});
        }
    // Corner k lies between edges k and k + 1, so edge k runs from corner k − 1, as the drawing has it.
    for (const TEdgeMark& m : board.edgeMarks) {
        if (!InGrid(board.grid, m.cell)) continue;
        const TPointMm centre = CellCentre(m.cell, orientation, cellMm);
        // Adding 5 steps back one corner without going negative: direction 0 asks for corner 5,
        // and direction 2 for 7, which has to wrap round to 1.
        const TPointMm a = Corner(CellCorner(m.cell, m.direction + 5), orientation, cellMm);
        const TPointMm b = Corner(CellCorner(m.cell, m.direction), orientation, cellMm);
        // The strip runs along the edge from a to b, then back from b's side to a's; the other
        // order would make the outline cross itself.
        layer(EdgeLayerName(m.color), m.color)
            .outlines.push_back({a, b, Toward(b, centre, kEdgeStripReach), Toward(a, centre, kEdgeStripReach)});
    }

    if (options.labels == TLabelPlace::Inside) {
        for (const TCellStyle& c : board.cells) {
            TPointMm centre = CellCentre(c.cell, orientation, cellMm);
            // On a 20 mm cell the label's centre drops 7.8 mm and its height is 2.8 mm, so its top
            // is 6.4 mm below the cell's centre, clear of the 6 mm ring.
            if (c.piece) centre.y += kLabelUnderPieceDrop * cellMm;
            sheet.engravings.push_back(
                {c.label, centre, (c.piece ? kLabelUnderPieceHeight : kInsideLabelHeight) * cellMm});
        }
    } else if (options.labels == TLabelPlace::Outside) {
        // The text is centred on the cell position across the marked side, which can lie off the
        // board; Frame then widens the sheet to hold it.
        for (const TEdgeLabel& l : board.edgeLabels)
            sheet.engravings.push_back({l.text, CellCentre(Neighbour(l.cell, l.direction), orientation, cellMm),
                                        kOutsideLabelHeight * cellMm});
    }
    for (const TCellStyle& c : board.cells) {
        if (!c.piece) continue;
        const TPointMm centre = CellCentre(c.cell, orientation, cellMm);
        if (c.piece->glyph.empty()) {
            sheet.rings.push_back({centre, kPieceRadius * cellMm});
            sheet.engravings.push_back(
                {std::string(1, PaletteEntry(c.piece->color).letter), centre, kPieceLetterHeight * cellMm});
        } else {
            sheet.engravings.push_back({c.piece->glyph, centre, kGlyphHeight * cellMm});
        }
    }
    // Has to follow the last addition: anything added later would miss both the shift and the
    // measured size.
    Frame(sheet, cellMm);
    return sheet;
}

std::vector<TSegmentMm> AllEdges(const TCutSheet& sheet) {
    std::vector<TSegmentMm> edges;
    // The modulo joins the last point to the first, so n rim points give n segments and an empty
    // rim gives none. Round cells' circles are not included.
    for (std::size_t i = 0; i < sheet.rim.size(); ++i)
        edges.push_back({sheet.rim[i], sheet.rim[(i + 1) % sheet.rim.size()]});
    edges.insert(edges.end(), sheet.inner.begin(), sheet.inner.end());
    return edges;
}

std::ostream& operator<<(std::ostream& out, TInnerEdges inner) {
    // Indexed by the enum's value, so the names must keep the order of TInnerEdges.
    static constexpr const char* kNames[] = {"cut", "score", "none"};
    return out << kNames[static_cast<int>(inner)];
}

std::ostream& operator<<(std::ostream& out, const TPointMm& p) { return out << "(" << p.x << ", " << p.y << ") mm"; }

std::ostream& operator<<(std::ostream& out, const TSegmentMm& s) { return out << s.a << "-" << s.b; }

std::ostream& operator<<(std::ostream& out, const TEngraving& e) {
    return out << "\"" << e.text << "\" at " << e.centre << ", " << e.height << " mm high";
}

std::ostream& operator<<(std::ostream& out, const TRingMm& r) {
    return out << "ring at " << r.centre << ", " << r.radius << " mm round";
}

}  // namespace tessaly
