// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/board_drawer.h"

#include <array>
#include <cmath>
#include <numbers>
#include <ostream>

#include "puzzle/puzzle_code.h"

namespace tessaly {

// Draws a board of round or hexagonal tiles on a drawing surface. DrawBoard clears it, fixes
// radius, shape, hint mode and style for the run, then passes each tile from LayoutBoard to
// DrawTileAt, which DrawTile also uses for a single tile. Touching hexagons take a second path:
// LatticeCentre recovers the unrounded centre and TouchingHexagon builds fractional corners around
// it. Hint texts come from a table built on the first HintLabel call; cells without a given and
// letters outside the table both yield one space.
const std::string& HintLabel(unsigned char letter) {
    static const std::array<std::string, kMagicCells> labels = [] {
        std::array<std::string, kMagicCells> out;
        for (int cell = 0; cell < kMagicCells; ++cell) {
            const auto& given = SixCornerGivens()[static_cast<std::size_t>(cell)];
            out[static_cast<std::size_t>(cell)] = given ? std::to_string(*given) : " ";
        }
        return out;
    }();
    static const std::string kBlank = " ";
    return letter >= 'A' && letter < 'A' + kMagicCells ? labels[static_cast<std::size_t>(letter - 'A')] : kBlank;
}

void ClearBoard(TDrawingSurface& surface, const TDrawStyle& style) {
    surface.SetBrushColor(style.plain ? clPaper : clMoneyGreen);
    surface.Field(!style.plain);
}

namespace {

// exact is read only for touching hexagons, where null means that x and y serve as the centre. The
// hint is placed from x and y even when the outline is drawn around exact.
void DrawTileAt(TDrawingSurface& surface, const TDrawContext& context, std::int64_t x, std::int64_t y, int angle,
                unsigned char letter, const TPointF* exact) {
    const std::int64_t r = context.radius;
    surface.SetBrushColor(context.style.plain ? clPaper : clTileFill);
    if (context.shape == TTileShape::Hexagons && context.style.touching) {
        surface.FinePolygon(TouchingHexagon(
            exact ? *exact : TPointF{static_cast<long double>(x), static_cast<long double>(y)}, r, angle));
    } else if (context.shape == TTileShape::Hexagons) {
        TPolygon poly;
        MakeHexagon(x, y, r + kHexagonExtra, angle, poly);
        surface.Polygon(poly);
    } else {
        const TCircleBox box = CircleBox(x, y, r);
        surface.Ellipse(box.left, box.top, box.right, box.bottom);
    }
    if (!context.hintMode) return;

    const std::string& text = HintLabel(letter);
    const std::int64_t w = surface.TextWidth(text);
    const std::int64_t h = surface.TextHeight(text);
    surface.TextOut(x - w / 2, y - h / 2, text);
}

}  // namespace

void DrawBoard(TDrawingSurface& surface, const TBoardSettings& settings, const TDrawStyle& style) {
    ClearBoard(surface, style);
    const TDrawContext context{TileRadius(settings.diameter), settings.shape, settings.hintMode, style};
    // Set before the loop because DrawTileAt measures each hint to centre it. DrawTile sets no
    // height, so its caller has to.
    surface.SetFontHeight(-context.radius);
    // Same test as the first branch of DrawTileAt, where exact is used; the two must change
    // together.
    const bool lattice = style.touching && settings.shape == TTileShape::Hexagons;
    for (const TTilePlacement& tile : LayoutBoard(settings, surface.Width(), surface.Height())) {
        const TPointF exact = lattice ? LatticeCentre(settings, surface.Width(), surface.Height(), tile) : TPointF{};
        DrawTileAt(surface, context, tile.x, tile.y, tile.angle, tile.letter, lattice ? &exact : nullptr);
    }
}

void DrawTile(TDrawingSurface& surface, const TDrawContext& context, std::int64_t x, std::int64_t y, int angle,
              unsigned char letter) {
    DrawTileAt(surface, context, x, y, angle, letter, nullptr);
}

TPolygonF TouchingHexagon(TPointF centre, std::int64_t r, int angle) {
    // A board's hexagons share one angle: its corners' directions are worked out once a thread,
    // by the same long double expressions, so every corner keeps its bits. x87 sinl and cosl
    // cost more than the rest of a hexagon's drawing.
    struct TDirections {
        int angle = 0;
        // Needed because angle starts at 0: without it a first call with angle 0 would use the
        // zeroed arrays.
        bool known = false;
        std::array<long double, 6> cos{}, sin{};
    };
    thread_local TDirections directions;
    if (!directions.known || directions.angle != angle) {
        constexpr long double kPi = std::numbers::pi_v<long double>;
        for (int k = 0; k < 6; ++k) {
            const long double t = (angle + 60 * k) * kPi / 180;
            directions.cos[static_cast<std::size_t>(k)] = std::cos(t);
            directions.sin[static_cast<std::size_t>(k)] = std::sin(t);
        }
        directions.angle = angle;
        directions.known = true;
    }
    // r = 18 gives R ≈ 20.78. A negative r flips every corner through the centre, which leaves the
    // same outline.
    const long double R = 2 * static_cast<long double>(r) / std::sqrt(3.0L);  // circumradius, px
    TPolygonF poly;
    poly.reserve(6);
    for (std::size_t k = 0; k < 6; ++k)
        poly.push_back({centre.x + R * directions.cos[k], centre.y + R * directions.sin[k]});
    return poly;
}

// Recomputes only the coordinate across the lines and passes the other through. width and height
// must be those given to LayoutBoard, since the pair index is counted from the surface's centre.
TPointF LatticeCentre(const TBoardSettings& settings, int width, int height, const TTilePlacement& tile) {
    const bool longRow = settings.orientation == TOrientation::LongRow;
    const long double d = 2 * static_cast<long double>(TileRadius(settings.diameter));
    const std::int64_t centreAcross = longRow ? height / 2 : width / 2;
    const std::int64_t across = longRow ? tile.y : tile.x;
    long double exact = static_cast<long double>(across);
    if (d != 0) {
        // The line pair's index: the layout truncates pair × 0.866 × d toward zero, by less than
        // a px, and |d| ≥ 2 makes that less than 0.58 of a pair.
        const long double q = static_cast<long double>(across - centreAcross) / (0.866L * d);
        // Truncation leaves |q| at or just below a whole number, so ceil restores it; 1e-9 absorbs
        // rounding that lands just above. With d = 36, pair 1 lies at 31: q ≈ 0.994, pair = 1,
        // offset ≈ 31.18. A negative d flips pair's sign, and multiplying by d flips it back.
        const long double pair = std::copysign(std::ceil(std::fabs(q) - 1e-9L), q);
        exact = static_cast<long double>(centreAcross) + pair * d * std::sqrt(3.0L) / 2;
    }
    const long double along = static_cast<long double>(longRow ? tile.x : tile.y);
    return longRow ? TPointF{along, exact} : TPointF{exact, along};
}

void TDrawingSurface::FinePolygon(const TPolygonF& points) {
    TPolygon whole;
    whole.reserve(points.size());
    for (const TPointF& p : points) whole.push_back({std::llround(p.x), std::llround(p.y)});
    Polygon(whole);
}

std::ostream& operator<<(std::ostream& out, const TColor& c) {
    return out << "rgb(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}

}  // namespace tessaly
