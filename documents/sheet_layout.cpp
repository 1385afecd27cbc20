// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/sheet_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "geometry/outline.h"
#include "formats/number_text.h"
#include "language/language.h"

namespace tessaly {

namespace {

// Named so that lupdate collects what it is called with; the renderer plans its sheet before
// its application exists, which Translate allows for.
QString translate(const char* context, const char* source) { return Translate(context, source); }

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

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
            return translate("SheetLayout",
                             "--tile-mm needs tiles of some size, a --diameter of at least 2 or at most -2, not %1")
                .arg(settings.diameter)
                .toStdString();
        scale = *tileMm * kPointsPerMm / pitch;
        // Near 1e-307 mm (sooner for tiles of many px) the pt per px underflow, and the page
        // would be laid out at a scale of 0.
        if (!std::isnormal(scale))
            return translate("SheetLayout", "--tile-mm %1 is too small to draw")
                .arg(Utf8(NumberText(*tileMm, std::chars_format::general)))
                .toStdString();
        if (fitScale && scale > *fitScale * (1 + 1e-12)) {
            const double largest = std::floor(*fitScale * pitch / kPointsPerMm * 10) / 10;
            return translate("SheetLayout",
                             "--tile-mm %1 does not fit on %2 within %3 mm margins; the largest that fits is %4")
                .arg(Utf8(NumberText(*tileMm, std::chars_format::general)), Utf8(std::string(PaperName(paper))),
                     Utf8(NumberText(kSheetMarginMm, std::chars_format::general)),
                     Utf8(NumberText(largest, std::chars_format::fixed, 1)))
                .toStdString();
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
