// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_model.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace tessaly {

// Logs the shapes drawn on a surface while the inner surface still gets its calls, then replays
// the log to say which colour belongs at a pixel. Drawing calls append in order with the brush of
// that moment, and ExpectedOnDevice walks the list from first to last, so a later shape overrides
// an earlier one. The answer is a colour, a cell colour that ink may darken, or nothing near an
// outline. ExpectedColour is the case of ratio 1, and Accepts judges a real pixel against the
// answer. A text has to be measured before TextOut, which takes its cell size from the last
// measurements.
void TShapeLog::SetBrushColor(TColor c) {
    brush_ = c;
    inner_.SetBrushColor(c);
}

// The box spans the whole surface in px, and ExpectedColour later reads the raster size from its r
// and b.
void TShapeLog::Field(bool framed) {
    TShape shape{TShape::Field, 0, 0, static_cast<long double>(Width()), static_cast<long double>(Height()), {},
                 brush_};
    shape.framed = framed;
    shapes.push_back(shape);
    inner_.Field(framed);
}

// Corners are sorted for the log only: Rectangle(10, 0, 4, 6) is stored as 4..10 by 0..6, which
// the hit tests need, while the inner surface gets the corners as given.
void TShapeLog::Rectangle(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
    shapes.push_back({TShape::Frame,
                      static_cast<long double>(std::min(l, r)),
                      static_cast<long double>(std::min(t, b)),
                      static_cast<long double>(std::max(l, r)),
                      static_cast<long double>(std::max(t, b)),
                      {},
                      brush_});
    inner_.Rectangle(l, t, r, b);
}

void TShapeLog::Ellipse(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
    shapes.push_back({TShape::Circle,
                      static_cast<long double>(std::min(l, r)),
                      static_cast<long double>(std::min(t, b)),
                      static_cast<long double>(std::max(l, r)),
                      static_cast<long double>(std::max(t, b)),
                      {},
                      brush_});
    inner_.Ellipse(l, t, r, b);
}

// The box is taken from shape.points because the argument has been moved from by then. An empty
// polygon is logged with a zero box, and ExpectedOnDevice skips it.
void TShapeLog::AddPolygon(TPolygonF points) {
    TShape shape{TShape::Polygon, 0, 0, 0, 0, std::move(points), brush_};
    if (!shape.points.empty()) {
        const TBox box = BoxOf(shape.points);
        shape.l = box.left, shape.t = box.top, shape.r = box.right, shape.b = box.bottom;
    }
    shapes.push_back(std::move(shape));
}

void TShapeLog::Polygon(const TPolygon& points) {
    TPolygonF exact;
    for (const TPoint& p : points) exact.push_back({static_cast<long double>(p.x), static_cast<long double>(p.y)});
    AddPolygon(std::move(exact));
    inner_.Polygon(points);
}

void TShapeLog::FinePolygon(const TPolygonF& points) {
    AddPolygon(points);
    inner_.FinePolygon(points);
}

// (x, y) is the cell's top left. With a last measured width of 24, text at x = 10 gets a cell from
// 10 to 34; with nothing measured yet the cell is 0 by 0.
void TShapeLog::TextOut(std::int64_t x, std::int64_t y, const std::string& text) {
    shapes.push_back({TShape::TextCell,
                      static_cast<long double>(x),
                      static_cast<long double>(y),
                      static_cast<long double>(x + lastWidth_),
                      static_cast<long double>(y + lastHeight_),
                      {},
                      brush_,
                      true,
                      text});
    inner_.TextOut(x, y, text);
}

namespace {

// Projects the point on the line through a and b and clamps s, so past an end the distance is to
// that end. For (5, 3) and the segment (0, 0)-(4, 0), s is 20/16, clamped to 1, which gives
// hypot(1, 3). A segment of no length keeps s = 0 and measures to a.
long double SegmentDistance(long double px, long double py, const TPointF& a, const TPointF& b) {
    const long double ax = a.x, ay = a.y;
    const long double dx = b.x - ax, dy = b.y - ay;
    const long double len2 = dx * dx + dy * dy;
    long double s = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0;
    s = std::clamp<long double>(s, 0, 1);
    return std::hypot(px - (ax + s * dx), py - (ay + s * dy));
}

// Even-odd rule: counts the edges crossed by a ray going right from the point. The two y
// comparisons differ only on an edge that is not horizontal, so the division never meets zero, and
// a vertex level with the ray is not counted twice when the outline passes through it. With no
// points, j wraps around but the loop body does not run.
bool InsidePolygon(long double px, long double py, const TPolygonF& poly) {
    bool inside = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const long double xi = poly[i].x, yi = poly[i].y;
        const long double xj = poly[j].x, yj = poly[j].y;
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

}  // namespace

bool TExpected::Accepts(TColor actual) const {
    if (actual == colour) return true;
    if (!text) return false;
    // Ink blended over the cell: every channel scaled by the same factor toward black.
    const long double alpha = colour.r ? 1 - static_cast<long double>(actual.r) / colour.r : 0;
    auto near = [&](std::uint8_t channel, std::uint8_t base) { return std::fabs(channel - base * (1 - alpha)) <= 3; };
    return alpha >= 0 && near(actual.g, colour.g) && near(actual.b, colour.b);
}

std::ostream& operator<<(std::ostream& out, const TExpected& e) { return out << e.colour << (e.text ? " or ink" : ""); }

std::optional<TExpected> ExpectedOnDevice(const std::vector<TShapeLog::TShape>& shapes, int dx, int dy, double ratio,
                                          int deviceWidth, int deviceHeight, long double tolerance) {
    // Qt puts a one-pixel line drawn at whole coordinate c on pixel c, so pixel centres sit on
    // whole device coordinates; px are device px divided by the ratio.
    const long double x = dx / static_cast<long double>(ratio), y = dy / static_cast<long double>(ratio);
    // A tolerance of 1 device px at ratio 2 is 0.5 px.
    const long double near = tolerance / ratio;  // px
    std::optional<TExpected> colour;
    for (const auto& s : shapes) {
        // Skips shapes too far away to matter. The extra 1 keeps the ring of uncertainty that a
        // text cell has 1 px outside its box. The field is exempt, since it colours the whole
        // raster.
        if (s.kind != TShapeLog::TShape::Field &&
            (x < s.l - near - 1 || x > s.r + near + 1 || y < s.t - near - 1 || y > s.b + near + 1))
            continue;
        switch (s.kind) {
            case TShapeLog::TShape::Field: {
                // Tested in device pixels, so the frame stays one device pixel wide at any ratio.
                const bool edge = dx == 0 || dy == 0 || dx == deviceWidth - 1 || dy == deviceHeight - 1;
                colour = TExpected{edge && s.framed ? clInk : s.fill, false};
                break;
            }
            case TShapeLog::TShape::Frame: {
                // Exact: the outline is the first and last row and column inside the box.
                const bool inside = x >= s.l && x < s.r && y >= s.t && y < s.b;
                if (!inside) break;
                // At ratio 1, a box from 4 to 10 has its outline in columns 4 and 9, as the right
                // end is exclusive.
                const bool edge = x == s.l || x == s.r - 1 || y == s.t || y == s.b - 1;
                colour = TExpected{edge ? clInk : s.fill, false};
                break;
            }
            case TShapeLog::TShape::Circle: {
                const long double cx = (s.l + s.r) / 2, cy = (s.t + s.b) / 2, radius = (s.r - s.l) / 2;
                const long double distance = std::hypot(x - cx, y - cy);
                // Within the tolerance of the outline the colour becomes unknown; outside the
                // ring, what earlier shapes put there stands.
                if (std::fabs(distance - radius) <= near)
                    colour.reset();
                else if (distance < radius)
                    colour = TExpected{s.fill, false};
                break;
            }
            case TShapeLog::TShape::Polygon: {
                if (s.points.empty()) break;
                bool nearEdge = false;
                // The modulo joins the last point to the first, so the closing edge counts too.
                for (std::size_t i = 0; i < s.points.size() && !nearEdge; ++i)
                    nearEdge = SegmentDistance(x, y, s.points[i], s.points[(i + 1) % s.points.size()]) <= near;
                if (nearEdge)
                    colour.reset();
                else if (InsidePolygon(x, y, s.points))
                    colour = TExpected{s.fill, false};
                break;
            }
            case TShapeLog::TShape::TextCell:
                // The cell's edge pixels may be partly covered; inside it only the cell colour and ink show.
                if (x >= s.l + 1 && x < s.r - 1 && y >= s.t + 1 && y < s.b - 1)
                    colour = TExpected{s.fill, true};
                else if (x >= s.l - 1 && x <= s.r && y >= s.t - 1 && y <= s.b)
                    colour.reset();
                break;
        }
    }
    // Empty if no shape covers the pixel or if the last one to affect it left it unknown. A later
    // shape that surely covers the pixel makes it known again.
    return colour;
}

std::optional<TExpected> ExpectedColour(const std::vector<TShapeLog::TShape>& shapes, int px, int py,
                                        long double tolerance) {
    // The last field in the log wins. Without one both sizes stay 0, which does no harm because
    // only the field's branch reads them.
    int w = 0, h = 0;
    for (const auto& s : shapes)
        if (s.kind == TShapeLog::TShape::Field) w = static_cast<int>(s.r), h = static_cast<int>(s.b);
    return ExpectedOnDevice(shapes, px, py, 1, w, h, tolerance);
}

TColor PixelColour(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return {static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
            static_cast<std::uint8_t>(qBlue(p))};
}

}  // namespace tessaly
