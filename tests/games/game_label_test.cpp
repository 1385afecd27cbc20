// SPDX-License-Identifier: GPL-3.0-or-later
// Labels on a raster, as the PNG writer draws them: nothing else shows beside their letters.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <string>

#include "board_model.h"
#include "drawing/game_drawer.h"
#include "drawing/qimage_surface.h"
#include "geometry/game_presets.h"

namespace tessaly {
namespace {

using TShape = TShapeLog::TShape;

// Whether a shape reaches into the box by more than a hair: discs by their distance, polygons
// (all convex) by the separating axis between them and the box.
bool Covers(const TShape& s, const TShape& box) {
    constexpr long double kHair = 0.05L;  // px
    if (s.kind == TShape::Circle) {
        const long double cx = (s.l + s.r) / 2, cy = (s.t + s.b) / 2, radius = (s.r - s.l) / 2;
        const long double dx = std::max({box.l - cx, 0.0L, cx - box.r}), dy = std::max({box.t - cy, 0.0L, cy - box.b});
        return std::hypot(dx, dy) < radius - kHair;
    }
    if (s.kind != TShape::Polygon || s.points.size() < 3)
        return s.l < box.r - kHair && box.l < s.r - kHair && s.t < box.b - kHair && box.t < s.b - kHair;
    const TPolygonF corners = {{box.l, box.t}, {box.r, box.t}, {box.r, box.b}, {box.l, box.b}};
    auto separated = [&](const TPolygonF& edges) {
        for (std::size_t i = 0; i < edges.size(); ++i) {
            const TPointF a = edges[i], b = edges[(i + 1) % edges.size()];
            const long double nx = b.y - a.y, ny = a.x - b.x, length = std::hypot(nx, ny);
            if (length == 0) continue;
            auto range = [&](const TPolygonF& points) {
                long double low = 1e30L, high = -1e30L;
                for (const TPointF& p : points) {
                    const long double d = (p.x * nx + p.y * ny) / length;
                    low = std::min(low, d), high = std::max(high, d);
                }
                return std::pair{low, high};
            };
            const auto [l1, h1] = range(s.points);
            const auto [l2, h2] = range(corners);
            if (h1 <= l2 + kHair || h2 <= l1 + kHair) return true;
        }
        return false;
    };
    return !separated(s.points) && !separated(corners);
}

// Whether p lies inside the hexagon of inradius `inside` round c, flat sides across `orientation`'s lines.
bool InHexagon(long double x, long double y, long double cx, long double cy, long double inside, bool longRow) {
    const long double dx = std::abs(longRow ? x - cx : y - cy), dy = std::abs(longRow ? y - cy : x - cx);
    // Long rows: flats left and right (|dx| ≤ inside) and the four slanted sides.
    return dx <= inside && dx / 2 + dy * std::sqrt(3.0L) / 2 <= inside;
}

// A label's text cell is painted in its cell's shade, so whatever it half covers shows its
// other half beside the letters: a mark as a stray dash ("-e1"), the cell's outline as a
// notch, a piece's disc as a bite. Every inside label lies inside its cell, clear of the
// outline, over nothing drawn before it but its cell, at every size from 20 to 120 px.
TEST(GameLabels, InsideLabelsCoverNothingButTheirCell) {
    struct TCase {
        const char* preset;
        const char* start;
    };
    for (const TCase c : {TCase{"glinski", "standard"}, TCase{"abalone", "standard"}, TCase{"hex11", "empty"},
                          TCase{"havannah8", "empty"}})
        for (const TTileShape shape : {TTileShape::Hexagons, TTileShape::Circles})
            for (int diameter = 20; diameter <= 120; ++diameter) {
                const TGameBoard board = *FindGameBoard(c.preset, c.start).board;
                TGameDrawing drawing;
                drawing.diameter = diameter;
                drawing.labels = TLabelPlace::Inside;
                drawing.shape = shape;
                const TGameExtent e = GameBoardExtent(board, drawing);
                QImage image(static_cast<int>(e.right - e.left) + 4, static_cast<int>(e.bottom - e.top) + 4,
                             QImage::Format_RGB32);
                TQImageSurface raster(image);
                TShapeLog log(raster);
                DrawGameBoard(log, board, drawing);
                const long double r = diameter / 2;
                const bool longRow = board.orientation == TOrientation::LongRow;
                int labels = 0;
                for (std::size_t i = 0; i < log.shapes.size(); ++i) {
                    const TShape& text = log.shapes[i];
                    if (text.kind != TShape::TextCell) continue;
                    const bool glyph = static_cast<unsigned char>(text.text[0]) > 0x7f;
                    labels += !glyph;
                    const long double tx = (text.l + text.r) / 2, ty = (text.t + text.b) / 2;
                    const TShape* cell = nullptr;
                    for (std::size_t j = 0; j < i; ++j) {
                        const TShape& s = log.shapes[j];
                        const long double cx = (s.l + s.r) / 2, cy = (s.t + s.b) / 2;
                        if (s.r - s.l > 1.5L * r && s.kind != TShape::Field && std::hypot(cx - tx, cy - ty) < r)
                            cell = &s;
                    }
                    ASSERT_TRUE(cell) << c.preset << " \"" << text.text << "\"";
                    const long double cx = (cell->l + cell->r) / 2, cy = (cell->t + cell->b) / 2;
                    const std::string where = std::string(c.preset) + " " +
                                              (shape == TTileShape::Circles ? "round" : "hexagons") + " at " +
                                              std::to_string(diameter) + " px: \"" + text.text + "\"";
                    for (const auto& [x, y] : {std::pair{text.l, text.t}, std::pair{text.r, text.t},
                                               std::pair{text.l, text.b}, std::pair{text.r, text.b}}) {
                        const bool inside = shape == TTileShape::Circles ? std::hypot(x - cx, y - cy) <= r - 1
                                                                         : InHexagon(x, y, cx, cy, r - 1, longRow);
                        EXPECT_TRUE(inside) << where << " reaches over its cell's outline at " << x - cx << ","
                                            << y - cy << " of r " << r;
                    }
                    for (std::size_t j = 0; j < i; ++j) {
                        const TShape& s = log.shapes[j];
                        if (&s == cell || s.kind == TShape::Field || s.r - s.l > 1.5L * r) continue;
                        // A light man's glyph stands on its white disc, its text cell inside it.
                        if (glyph && s.kind == TShape::Circle &&
                            std::hypot((s.l + s.r) / 2 - tx, (s.t + s.b) / 2 - ty) < 2) {
                            const long double cx = (s.l + s.r) / 2, cy = (s.t + s.b) / 2, radius = (s.r - s.l) / 2;
                            for (const auto& [x, y] : {std::pair{text.l, text.t}, std::pair{text.r, text.t},
                                                       std::pair{text.l, text.b}, std::pair{text.r, text.b}})
                                EXPECT_LE(std::hypot(x - cx, y - cy), radius + 0.5L)
                                    << where << " pokes out of its disc";
                            continue;
                        }
                        EXPECT_FALSE(Covers(s, text))
                            << where << " at " << text.l << "," << text.t << " over a shape of kind " << s.kind
                            << " at " << s.l << "," << s.t << " to " << s.r << "," << s.b;
                    }
                }
                ASSERT_EQ(labels, static_cast<int>(board.cells.size()));
            }
}

}  // namespace
}  // namespace tessaly
