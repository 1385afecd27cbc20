// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/game_drawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "drawing/board_drawer.h"

namespace tessaly {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kSqrt3 = std::numbers::sqrt3_v<long double>;
constexpr long double kMarkReach = 0.62L;  // of the circumradius: where corner marks sit
constexpr long double kDisc = 0.6L;  // of r
constexpr long double kGlyphDisc = 0.85L;  // of r: behind a light glyph piece
// Pieces on a board with inside labels, in r: lifted, smaller, the label below them.
constexpr long double kPieceLift = 0.16L;
constexpr long double kNamedGlyphDisc = 0.56L;
constexpr long double kNamedDisc = 0.46L;
constexpr long double kUnderPieceDrop = 0.68L;
constexpr long double kAwayFromStrips = 0.12L;  // of r: a name moves off its cell's strips

// A fraction t of 0 gives from and 1 gives to, so a reach or strip width is a share of the
// distance between the two points.
TPointF Toward(TPointF from, TPointF to, long double t) {
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
}

// Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
std::int64_t Whole(long double v) { return std::llround(v); }

void Disc(TDrawingSurface& surface, TPointF c, long double radius) {
    surface.Ellipse(Whole(c.x - radius), Whole(c.y - radius), Whole(c.x + radius), Whole(c.y + radius));
}

// Ink-dark fills get light marks, others dark ones; the surface outlines either in ink.
TColor MarkColor(TColor fill) { return GreyLevel(fill) < 128 ? clPaper : clInk; }

// One mark of the pattern centred on c, h px from its middle to its ends.
void Mark(TDrawingSurface& surface, TFillPattern pattern, TPointF c, long double h, TColor fill) {
    auto poly = [&](std::initializer_list<TPointF> offsets) {
        TPolygonF points;
        for (const TPointF& o : offsets) points.push_back({c.x + o.x * h, c.y + o.y * h});
        surface.FinePolygon(points);
    };
    surface.SetBrushColor(MarkColor(fill));
    switch (pattern) {
        case TFillPattern::Plain:
            break;
        case TFillPattern::Dots:
            Disc(surface, c, h * 0.6L);
            break;
        case TFillPattern::Strokes:
            poly({{-1, -0.15L}, {1, -0.15L}, {1, 0.15L}, {-1, 0.15L}});
            break;
        case TFillPattern::Crosses:
            poly({{-1, -0.15L}, {1, -0.15L}, {1, 0.15L}, {-1, 0.15L}});
            poly({{-0.15L, -1}, {0.15L, -1}, {0.15L, 1}, {-0.15L, 1}});
            break;
        case TFillPattern::Squares:
            poly({{-0.7L, -0.7L}, {0.7L, -0.7L}, {0.7L, 0.7L}, {-0.7L, 0.7L}});
            break;
        case TFillPattern::Triangles:
            poly({{0, -1}, {0.87L, 0.5L}, {-0.87L, 0.5L}});
            break;
        case TFillPattern::Diamonds:
            poly({{0, -1}, {1, 0}, {0, 1}, {-1, 0}});
            break;
        case TFillPattern::Rings:
            surface.SetBrushColor(fill);
            Disc(surface, c, h * 0.8L);
            break;
        case TFillPattern::Bars:
            poly({{-0.3L, -1}, {0.3L, -1}, {0.3L, 1}, {-0.3L, 1}});
            break;
    }
}

// Measures with the font height set at the time of the call, so SetFontHeight must come first.
// Halves are whole-number divisions: a text 7 px wide starts 3 px left of the rounded centre.
void Text(TDrawingSurface& surface, TPointF c, const std::string& text) {
    const std::int64_t w = surface.TextWidth(text);
    const std::int64_t h = surface.TextHeight(text);
    surface.TextOut(Whole(c.x) - w / 2, Whole(c.y) - h / 2, text);
}

// Every cell of the grid with where it lies along its line, as LayoutGrid places it, found by
// its coordinates in the grid's bounding box: looked up in a std::map, the cells took most of
// the drawer's own time on large boards.
class TAlongIndex {
public:
    // The grid must already be valid, as the table is sized from n and m. Members are initialised
    // in declaration order, so low_, columns_ and rows_ must stay declared ahead of along_. A
    // hexagon of n = 3 gives low_ = -2 and a 5 × 5 table; slots that receive no placement stay
    // empty.
    TAlongIndex(const TGameBoard& board, std::int32_t diameter, int w, int h)
        : low_(board.grid.kind == TGridKind::Rhombus ? 0 : 1 - board.grid.n),
          columns_(board.grid.kind == TGridKind::Rhombus ? board.grid.n : 2 * board.grid.n - 1),
          rows_(board.grid.kind == TGridKind::Rhombus ? board.grid.m : 2 * board.grid.n - 1),
          along_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_)) {
        placed_ = LayoutGrid(board.grid, diameter, board.orientation, w, h);
        const bool longRow = board.orientation == TOrientation::LongRow;
        for (const TCellPlacement& p : placed_) along_[Slot(p.cell)] = longRow ? p.x : p.y;
    }

    // Null for a cell off the grid.
    const std::int64_t* Find(TAxial c) const {
        const int q = c.q - low_, r = c.r - low_;
        // Both coordinates need their own check: a q past the last column would otherwise land in
        // the slot of a cell in the next row.
        if (q < 0 || q >= columns_ || r < 0 || r >= rows_) return nullptr;
        const std::optional<std::int64_t>& a = along_[Slot(c)];
        // The pointer leads into along_, so it is good only while this index lives. An empty slot
        // marks a cell inside the bounding box but off the grid.
        return a ? &*a : nullptr;
    }
    const std::vector<TCellPlacement>& Placements() const { return placed_; }

private:
    // Row by row, with r choosing the row: for n = 3, cell q = -1, r = 2 gets 4 × 5 + 1 = 21. The
    // cell must lie within the bounding box.
    std::size_t Slot(TAxial c) const {
        return static_cast<std::size_t>(c.r - low_) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(c.q - low_);
    }

    int low_;  // the smallest q and r of a cell: 0, or 1 − n for a hexagon
    int columns_, rows_;
    std::vector<std::optional<std::int64_t>> along_;
    std::vector<TCellPlacement> placed_;
};

// Where a label beyond the rim stands: one step from its cell on the board, 2r along q and r along r.
TPointF Beyond(const TGameBoard& board, std::int32_t diameter, int w, int h, std::int64_t along, TAxial c,
               int direction) {
    // The neighbour may lie off the grid and have no placement, so its position along the line is
    // derived from the rim cell's: a step of q + 1 adds 2r, and q + 1 with r - 1 adds 2r - r = r.
    const std::int64_t r = TileRadius(diameter);
    const TAxial step = Neighbour({0, 0}, direction);
    return GridLatticeCentre(board.grid, diameter, board.orientation, w, h, Neighbour(c, direction),
                             along + step.q * 2 * r + step.r * r);
}

}  // namespace

TPointF GridLatticeCentre(const TGrid& grid, std::int32_t diameter, TOrientation orientation, int width, int height,
                          TAxial cell, std::int64_t along) {
    const bool longRow = orientation == TOrientation::LongRow;
    const long double r = static_cast<long double>(TileRadius(diameter));
    const std::int64_t centreAcross = longRow ? height / 2 : width / 2;
    // Two half pitches make one line spacing of √3·r: with r = 18 a half pitch is about 15.59 px
    // and neighbouring lines lie about 31.18 px apart. The result stays unrounded so that shared
    // edges meet.
    const long double across = static_cast<long double>(centreAcross) + LineHalfPitches(grid, cell) * r * kSqrt3 / 2;
    const long double exactAlong = static_cast<long double>(along);
    return longRow ? TPointF{exactAlong, across} : TPointF{across, exactAlong};
}

TGameExtent GameBoardExtent(const TGameBoard& board, const TGameDrawing& drawing) {
    TGameExtent extent;
    if (!IsValidGrid(board.grid)) return extent;
    const std::int64_t r = TileRadius(drawing.diameter);
    const int angle = board.orientation == TOrientation::LongRow ? 30 : 0;
    const TAlongIndex along(board, drawing.diameter, 0, 0);
    auto take = [&](TPointF p, long double reach) {
        extent.left = std::min(extent.left, p.x - reach), extent.right = std::max(extent.right, p.x + reach);
        extent.top = std::min(extent.top, p.y - reach), extent.bottom = std::max(extent.bottom, p.y + reach);
    };
    // The corners are the same about every centre: worked out once, as trigonometry in long
    // double dominated the cost of large boards.
    const TPolygonF corners = TouchingHexagon({0, 0}, r, angle);
    const bool longRow = board.orientation == TOrientation::LongRow;
    for (const TCellPlacement& p : along.Placements()) {
        const TPointF c =
            GridLatticeCentre(board.grid, drawing.diameter, board.orientation, 0, 0, p.cell, longRow ? p.x : p.y);
        for (const TPointF& q : corners) take({c.x + q.x, c.y + q.y}, 0);
    }
    if (drawing.labels == TLabelPlace::Outside)
        for (const TEdgeLabel& l : board.edgeLabels)
            if (const std::int64_t* a = along.Find(l.cell))
                take(Beyond(board, drawing.diameter, 0, 0, *a, l.cell, l.direction), static_cast<long double>(r));
    return extent;
}

void DrawGameBoard(TDrawingSurface& surface, const TGameBoard& board, const TGameDrawing& drawing) {
    TDrawStyle style;
    style.plain = drawing.plain;
    ClearBoard(surface, style);
    if (!IsValidGrid(board.grid)) return;

    const int w = surface.Width(), h = surface.Height();
    const std::int64_t r = TileRadius(drawing.diameter);
    const long double rf = static_cast<long double>(r);
    const long double circumradius = 2 * rf / kSqrt3;
    const int angle = board.orientation == TOrientation::LongRow ? 30 : 0;
    const TAlongIndex along(board, drawing.diameter, w, h);
    // Null for a cell off the grid.
    auto centre = [&](TAxial c) -> std::optional<TPointF> {
        const std::int64_t* a = along.Find(c);
        if (!a) return std::nullopt;
        return GridLatticeCentre(board.grid, drawing.diameter, board.orientation, w, h, c, *a);
    };
    auto corner = [&](TPointF c, int k) {
        const long double t = (angle + 60 * k) * kPi / 180;
        return TPointF{c.x + circumradius * std::cos(t), c.y + circumradius * std::sin(t)};
    };

    const TPolygonF corners = TouchingHexagon({0, 0}, r, angle);
    // A cell of inradius `radius` round c: a disc or a hexagon.
    auto cellShape = [&](TPointF c, long double radius) {
        if (drawing.shape == TTileShape::Circles) {
            Disc(surface, c, radius);
            return;
        }
        TPolygonF hexagon = corners;
        const long double k = rf > 0 ? radius / rf : 1;
        for (TPointF& p : hexagon) p = {c.x + p.x * k, c.y + p.y * k};
        surface.FinePolygon(hexagon);
    };
    // A wider outline is ink under every cell, half of it beyond the cell, and each cell's
    // fill half of it inside: neighbours' halves make one outline between them.
    const long double half = drawing.outlinePx > 1 ? drawing.outlinePx / 2.0L : 0;
    if (half > 0) {
        surface.SetBrushColor(clInk);
        for (const TCellStyle& cell : board.cells)
            if (const std::optional<TPointF> at = centre(cell.cell)) cellShape(*at, rf + half);
    }
    for (const TCellStyle& cell : board.cells) {
        const std::optional<TPointF> at = centre(cell.cell);
        if (!at) continue;
        const TPointF c = *at;
        const TPaletteEntry& fill = PaletteEntry(cell.fill);
        surface.SetBrushColor(fill.rgb);
        cellShape(c, rf - half);
        // A piece's glyph or disc, painted over its cell's middle, would cut into the marks.
        if (fill.pattern == TFillPattern::Plain || cell.piece) continue;
        for (int k : {0, 2, 4}) Mark(surface, fill.pattern, Toward(c, corner(c, k), kMarkReach), rf / 7, fill.rgb);
    }

    // Corner k of the hexagon lies between edges k and k + 1, so edge k runs from corner k − 1.
    for (const TEdgeMark& m : board.edgeMarks) {
        const std::optional<TPointF> at = centre(m.cell);
        if (!at) continue;
        const TPointF c = *at;
        const TPointF a = corner(c, m.direction + 5), b = corner(c, m.direction);
        const TPaletteEntry& player = PaletteEntry(m.color);
        surface.SetBrushColor(player.rgb);
        const long double reach = kEdgeStripReach;
        surface.FinePolygon({a, b, Toward(b, c, reach), Toward(a, c, reach)});
        // Near the edge, clear of an inside label.
        Mark(surface, player.pattern, Toward(Toward(a, b, 0.5L), c, reach / 5), rf / 10, player.rgb);
    }

    // With inside labels a piece stands higher and smaller, its cell's name small below it;
    // a name beside a player's strip is small too. A label's cell is painted in its cell's
    // shade, so it must lie clear of the outline and of everything drawn before it.
    const bool named = drawing.labels == TLabelPlace::Inside;
    const long double lift = named ? kPieceLift * rf : 0;
    auto pieceAt = [&](TPointF c) { return TPointF{c.x, c.y - lift}; };
    surface.SetFontHeight(named ? -(r * 3 / 5) : -(r * 5 / 4));
    const long double glyphDisc = named ? kNamedGlyphDisc : kGlyphDisc;
    for (const TCellStyle& cell : board.cells) {
        if (!cell.piece || cell.piece->glyph.empty()) continue;
        const std::optional<TPointF> at = centre(cell.cell);
        if (!at) continue;
        // A light piece's outline glyph stands on a white disc ringed in ink, which keeps it
        // white on the dark shade too; a dark piece's solid glyph reads on every shade.
        TColor behind = PaletteEntry(cell.fill).rgb;
        if (GreyLevel(PaletteEntry(cell.piece->color).rgb) >= 128) {
            behind = clPaper;
            surface.SetBrushColor(behind);
            Disc(surface, pieceAt(*at), glyphDisc * rf);
        }
        surface.SetBrushColor(behind);
        Text(surface, pieceAt(*at), cell.piece->glyph);
    }
    for (const TCellStyle& cell : board.cells) {
        if (!cell.piece || !cell.piece->glyph.empty()) continue;
        const std::optional<TPointF> at = centre(cell.cell);
        if (!at) continue;
        surface.SetBrushColor(PaletteEntry(cell.piece->color).rgb);
        Disc(surface, pieceAt(*at), (named ? kNamedDisc : kDisc) * rf);
    }

    if (named) {
        const std::int64_t large = -(r * 2 / 5), small = -(r / 4);
        for (const TCellStyle& cell : board.cells) {
            const std::optional<TPointF> at = centre(cell.cell);
            if (!at) continue;
            TPointF c = *at;
            // Away from the strips: against the sum of their edges' outward directions.
            long double awayX = 0, awayY = 0;
            bool marked = false;
            for (const TEdgeMark& m : board.edgeMarks) {
                if (!(m.cell == cell.cell)) continue;
                const TPointF a = corner(*at, m.direction + 5), b = corner(*at, m.direction);
                const long double dx = (a.x + b.x) / 2 - at->x, dy = (a.y + b.y) / 2 - at->y;
                const long double length = std::hypot(dx, dy);
                awayX -= dx / length, awayY -= dy / length;
                marked = true;
            }
            if (const long double length = std::hypot(awayX, awayY); length > 1e-9L) {
                c.x += awayX / length * kAwayFromStrips * rf;
                c.y += awayY / length * kAwayFromStrips * rf;
            }
            surface.SetFontHeight(cell.piece || marked ? small : large);
            if (cell.piece) {
                // Below the lifted piece, its text cell inside the cell's inscribed circle
                // clear of the outline: small fonts' whole-px metrics are large for their size.
                const long double halfW = static_cast<long double>(surface.TextWidth(cell.label)) / 2;
                const long double halfH = static_cast<long double>(surface.TextHeight(cell.label)) / 2;
                const long double room = std::max(0.0L, rf - half - 1.5L);
                // A px for the whole-px placing of the text cell.
                const long double fits = std::sqrt(std::max(0.0L, room * room - halfW * halfW)) - halfH - 1;
                c.y += std::min(kUnderPieceDrop * rf, fits);
            }
            surface.SetBrushColor(PaletteEntry(cell.fill).rgb);
            Text(surface, c, cell.label);
        }
    } else if (drawing.labels == TLabelPlace::Outside) {
        surface.SetFontHeight(-(r * 2 / 3));
        surface.SetBrushColor(drawing.plain ? clPaper : clMoneyGreen);
        for (const TEdgeLabel& l : board.edgeLabels)
            if (const std::int64_t* a = along.Find(l.cell))
                Text(surface, Beyond(board, drawing.diameter, w, h, *a, l.cell, l.direction), l.text);
    }
}

}  // namespace tessaly
