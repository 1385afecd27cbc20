// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/sheet_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "geometry/outline.h"
#include "formats/number_text.h"

namespace tessaly {

namespace {

// The even number of board px nearest to `extent` pt at `scale` pt/px, so that its middle is whole.
int FieldSide(double extent, double scale) {
    const double halfSide = std::round(extent / (2 * scale));
    return 2 * static_cast<int>(std::clamp(halfSide, 1.0, static_cast<double>(kMaxFieldPx / 2)));
}

}  // namespace

TBoardReach BoardReach(const TBoardSettings& settings, const TDrawStyle& style) {
    const std::int64_t r = TileRadius(settings.diameter);
    double reachX = 0, reachY = 0;
    auto take = [&](double x, double y) {
        reachX = std::max(reachX, std::abs(x));
        reachY = std::max(reachY, std::abs(y));
    };
    TPolygon hexagon;
    for (const TTilePlacement& tile : LayoutBoard(settings, 0, 0)) {
        if (settings.shape == TTileShape::Hexagons && style.touching) {
            for (const TPointF& p : TouchingHexagon(LatticeCentre(settings, 0, 0, tile), r, tile.angle))
                take(static_cast<double>(p.x), static_cast<double>(p.y));
        } else if (settings.shape == TTileShape::Hexagons) {
            MakeHexagon(tile.x, tile.y, r + kHexagonExtra, tile.angle, hexagon);
            for (const TPoint& p : hexagon) take(static_cast<double>(p.x), static_cast<double>(p.y));
        } else {
            const TCircleBox box = CircleBox(tile.x, tile.y, r);
            take(static_cast<double>(box.left), static_cast<double>(box.top));
            take(static_cast<double>(box.right), static_cast<double>(box.bottom));
        }
    }
    return {reachX, reachY};
}

std::variant<TSheet, std::string> PlanSheet(const TBoardSettings& settings, TPaper paper, std::optional<double> tileMm,
                                            const TDrawStyle& style) {
    const TPageSize page = PageSize(paper);
    const double margin = kSheetMarginMm * kPointsPerMm;
    const double insideWidth = page.width - 2 * margin, insideHeight = page.height - 2 * margin;
    // Tiles and their outlines stay a border's width clear of the frame, which runs just
    // inside the margins.
    const double clearance = kSheetOutlineWidth * 1.5 + kBoardBorderMm * kPointsPerMm;
    const double halfX = insideWidth / 2 - clearance, halfY = insideHeight / 2 - clearance;

    const TBoardReach reach = BoardReach(settings, style);
    // The largest scale at which the board stays inside the margins; none when it has no extent.
    std::optional<double> fitScale;
    if (reach.x > 0) fitScale = halfX / reach.x;
    if (reach.y > 0) fitScale = std::min(fitScale.value_or(halfY / reach.y), halfY / reach.y);

    const std::int64_t radius = TileRadius(settings.diameter);
    const double pitch = 2 * static_cast<double>(std::abs(radius));  // board px from a tile to its neighbour
    double scale = 1;  // tiles of radius 0 have nothing to scale: 1 px = 1 pt, as on a 72 dpi screen
    if (tileMm) {
        if (radius == 0)
            return "--tile-mm needs tiles of some size, a --diameter of at least 2 or at most -2, not " +
                   std::to_string(settings.diameter);
        scale = *tileMm * kPointsPerMm / pitch;
        // Near 1e-307 mm (sooner for tiles of many px) the pt per px underflow, and the page
        // would be laid out at a scale of 0.
        if (!std::isnormal(scale))
            return "--tile-mm " + NumberText(*tileMm, std::chars_format::general) + " is too small to draw";
        if (fitScale && scale > *fitScale * (1 + 1e-12)) {
            const double largest = std::floor(*fitScale * pitch / kPointsPerMm * 10) / 10;
            return "--tile-mm " + NumberText(*tileMm, std::chars_format::general) + " does not fit on " +
                   std::string(PaperName(paper)) + " within " + NumberText(kSheetMarginMm, std::chars_format::general) +
                   " mm margins; the largest that fits is " + NumberText(largest, std::chars_format::fixed, 1);
        }
    } else if (radius != 0 && fitScale) {
        scale = *fitScale;
    }

    TSheet sheet;
    sheet.pageWidth = page.width;
    sheet.pageHeight = page.height;
    sheet.margin = margin;
    static_cast<TBoardOnPage&>(sheet) = CentredOn(scale, FieldSide(insideWidth, scale), FieldSide(insideHeight, scale),
                                                  page.width / 2, page.height / 2);
    return sheet;
}

}  // namespace tessaly
