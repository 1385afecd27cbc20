// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/cut_lines.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

#include "drawing/cell_palette.h"

namespace tessaly {

namespace {

// Lays a hexagonal grid out in millimetres as segments to cut, with engraved text and rings for
// pieces. Both CutSheet overloads take their segments from Cuts, which leaves the sheet empty for
// input it refuses. Labels and pieces are then added in the same lattice coordinates, and Frame
// comes last, shifting everything together and setting the sheet's size.
constexpr double kHalfSqrt3 = 0.86602540378443864676;

// Corners are in thirds of the axial lattice, so a cell centre is a corner of 3q, 3r.
TPointMm LatticePoint(double u, double v, TOrientation orientation, double cellMm) {
    // cellMm is the distance between neighbouring centres. At 20 mm, cell q 0, r 1 is corner (0,
    // 3): along 10, across 17.32, which is 20 mm from the origin.
    const double along = (u + v / 2) / 3 * cellMm;
    const double across = v * kHalfSqrt3 / 3 * cellMm;
    return orientation == TOrientation::LongRow ? TPointMm{along, across} : TPointMm{across, along};
}

TPointMm CellCentre(TAxial c, TOrientation orientation, double cellMm) {
    return LatticePoint(3.0 * c.q, 3.0 * c.r, orientation, cellMm);
}

// Moves everything so that the top-left of the cuts and label centres sits half a cell in.
void Frame(TCutSheet& sheet, double cellMm) {
    // Starting from infinities, the first point sets all four bounds. Without any point the size
    // would come out infinite, so callers must not pass an empty sheet.
    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    double maxX = -minX, maxY = -minX;
    auto extend = [&](const TPointMm& p) {
        minX = std::min(minX, p.x), minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    };
    for (const TSegmentMm& s : sheet.cuts) extend(s.a), extend(s.b);
    for (const TEngraving& e : sheet.engravings) extend(e.centre);
    const double margin = cellMm / 2;
    auto move = [&](TPointMm& p) { p = {p.x - minX + margin, p.y - minY + margin}; };
    for (TSegmentMm& s : sheet.cuts) move(s.a), move(s.b);
    for (TEngraving& e : sheet.engravings) move(e.centre);
    // Rings move but do not widen the bounds; the board's CutSheet engraves a letter at each
    // ring's centre, so that centre is already counted.
    for (TRingMm& r : sheet.rings) move(r.centre);
    sheet.width = maxX - minX + 2 * margin;
    sheet.height = maxY - minY + 2 * margin;
}

TCutSheet Cuts(const TGrid& grid, TOrientation orientation, double cellMm) {
    TCutSheet sheet;
    // Written as a negated comparison so that NaN is refused too; infinity needs the second test.
    if (!(cellMm > 0) || !std::isfinite(cellMm) || !IsValidGrid(grid)) return sheet;
    for (const TGridEdge& e : GridEdges(grid))
        sheet.cuts.push_back(
            {LatticePoint(e.from.u, e.from.v, orientation, cellMm), LatticePoint(e.to.u, e.to.v, orientation, cellMm)});
    return sheet;
}

}  // namespace

TCutSheet CutSheet(const TGrid& grid, TOrientation orientation, double cellMm) {
    TCutSheet sheet = Cuts(grid, orientation, cellMm);
    if (!sheet.cuts.empty()) Frame(sheet, cellMm);
    return sheet;
}

TCutSheet CutSheet(const TGameBoard& board, double cellMm, TLabelPlace labels) {
    TCutSheet sheet = Cuts(board.grid, board.orientation, cellMm);
    if (sheet.cuts.empty()) return sheet;
    if (labels == TLabelPlace::Inside) {
        for (const TCellStyle& c : board.cells) {
            TPointMm centre = CellCentre(c.cell, board.orientation, cellMm);
            // Applied to y after the orientation has been resolved, so the shift is vertical on
            // the sheet in either orientation.
            if (c.piece) centre.y += kLabelUnderPieceDrop * cellMm;
            sheet.engravings.push_back(
                {c.label, centre, (c.piece ? kLabelUnderPieceHeight : kInsideLabelHeight) * cellMm});
        }
    } else if (labels == TLabelPlace::Outside) {
        // The label takes the centre of the neighbouring cell, which may lie off the grid:
        // CellCentre needs only coordinates. Such centres can reach past the cuts, which is why
        // Frame must count engravings.
        for (const TEdgeLabel& l : board.edgeLabels)
            sheet.engravings.push_back({l.text, CellCentre(Neighbour(l.cell, l.direction), board.orientation, cellMm),
                                        kOutsideLabelHeight * cellMm});
    }
    for (const TCellStyle& c : board.cells) {
        if (!c.piece) continue;
        const TPointMm centre = CellCentre(c.cell, board.orientation, cellMm);
        // A piece without a glyph is shown as a ring around its colour's letter; one with a glyph
        // gets the glyph alone.
        if (c.piece->glyph.empty()) {
            sheet.rings.push_back({centre, kPieceRadius * cellMm});
            sheet.engravings.push_back(
                {std::string(1, PaletteEntry(c.piece->color).letter), centre, kPieceLetterHeight * cellMm});
        } else {
            sheet.engravings.push_back({c.piece->glyph, centre, kGlyphHeight * cellMm});
        }
    }
    // Anything added after this would miss the shift and could fall outside the size just
    // computed.
    Frame(sheet, cellMm);
    return sheet;
}

std::ostream& operator<<(std::ostream& out, const TPointMm& p) { return out << "(" << p.x << ", " << p.y << ") mm"; }

std::ostream& operator<<(std::ostream& out, const TSegmentMm& s) { return out << s.a << "-" << s.b; }

// The centre prints its own unit, so only the height needs one here.
std::ostream& operator<<(std::ostream& out, const TEngraving& e) {
    return out << "\"" << e.text << "\" at " << e.centre << ", " << e.height << " mm high";
}

std::ostream& operator<<(std::ostream& out, const TRingMm& r) {
    return out << "ring at " << r.centre << ", " << r.radius << " mm round";
}

}  // namespace tessaly
