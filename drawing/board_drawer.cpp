// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/board_drawer.h"

#include <ostream>

namespace tessaly {

const std::string& HintLabel(unsigned char letter) {
    static const std::string kBlank = " ";
    static const std::string kTen = "10", kEighteen = "18", kSixteen = "16", kFifteen = "15", kThree = "3",
                             kNine = "9";
    switch (letter) {
        case 'A': return kTen;
        case 'E': return kEighteen;
        case 'N': return kSixteen;
        case 'O': return kFifteen;
        case 'R': return kThree;
        case 'S': return kNine;
        default: return kBlank;
    }
}

void ClearBoard(TDrawingSurface& surface, const TDrawStyle&) {
    surface.SetBrushColor(clMoneyGreen);
    surface.Rectangle(0, 0, surface.Width(), surface.Height());
}

void DrawBoard(TDrawingSurface& surface, const TBoardSettings& settings, const TDrawStyle& style) {
    ClearBoard(surface, style);
    const TDrawContext context{TileRadius(settings.diameter), settings.shape, settings.hintMode};
    surface.SetFontHeight(-context.radius);
    for (const TTilePlacement& tile : LayoutBoard(settings, surface.Width(), surface.Height()))
        DrawTile(surface, context, tile.x, tile.y, tile.angle, tile.letter);
}

void DrawTile(TDrawingSurface& surface, const TDrawContext& context, std::int64_t x, std::int64_t y, int angle,
              unsigned char letter) {
    const std::int64_t r = context.radius;
    surface.SetBrushColor(clTileFill);
    if (context.shape == TTileShape::Hexagons) {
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

std::ostream& operator<<(std::ostream& out, const TColor& c) {
    return out << "rgb(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}

}  // namespace tessaly
