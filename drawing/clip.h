// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>
#include <iosfwd>
#include <vector>

namespace tessaly {

// The shape work that every surface shares: cutting huge shapes down to what a page or
// raster can show, and turning curves into chords or pixel runs. Std only.

// Shapes within this reach of the visible area go to the painter as they are; farther
// out a raster's fixed-point arithmetic overflows.
inline constexpr long double kSafeReach = 4096;  // device px or units
// Ellipses up to this semi-axis go to the painter as they are; larger ones are cut here.
inline constexpr long double kDirectRadius = 2048;  // device px or units
// A shape whose box misses the visible area grown by this much cannot show, outline included.
inline constexpr long double kOutlineReach = 2;  // device px or units
// Cut shapes end this far beyond the visible area, so that their cut edges never show.
inline constexpr long double kClipMargin = 64;  // device px or units
// How far a chord may stray from the arc or glyph curve it stands for.
inline constexpr long double kFlatness = 0.05;  // device px or units
// Fonts up to this em size are drawn as text; above it as the reference font's outlines scaled.
inline constexpr int kReferenceEm = 4096;  // board px

struct TPointF {
    long double x, y;

    friend bool operator==(const TPointF&, const TPointF&) = default;
};
using TPolygonF = std::vector<TPointF>;

struct TBox {
    long double left, top, right, bottom;

    TBox Grown(long double by) const { return {left - by, top - by, right + by, bottom + by}; }
    bool Misses(const TBox& o) const { return o.right < left || o.left > right || o.bottom < top || o.top > bottom; }
    bool Holds(const TBox& o) const { return o.left >= left && o.right <= right && o.top >= top && o.bottom <= bottom; }
    bool Contains(TPointF p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    TPointF Clamp(TPointF p) const;

    friend bool operator==(const TBox&, const TBox&) = default;
};

// The smallest box around the points; poly must not be empty.
TBox BoxOf(const TPolygonF& poly);

// Cuts the polygon by each side of the box in turn (Sutherland–Hodgman). Inside the box the
// result has the winding numbers of the input; the edges it adds run along the box.
TPolygonF ClipToBox(TPolygonF poly, const TBox& box);

// Appends the cubic from p0 (already in out) to p3 as chords within kFlatness of it. A piece
// whose control hull misses the box is one chord: the curve stays inside that hull.
void FlattenCubic(TPointF p0, TPointF c1, TPointF c2, TPointF p3, const TBox& box, TPolygonF& out);

// The part of the ellipse (centre c, semi-axes a, b > 0) inside the box as a convex polygon,
// clockwise on screen: its arcs inside the box as chords that stray at most kFlatness inward,
// and the box's corners that lie within the ellipse. Empty when nothing of it is inside.
TPolygonF EllipseInBox(TPointF c, long double a, long double b, const TBox& box);

// One row of pixels, both ends included; empty when left > right.
struct TSpan {
    std::int64_t left, right;

    bool Empty() const { return left > right; }
    friend bool operator==(const TSpan&, const TSpan&) = default;
};

// The pixels of a row whose centres (on whole coordinates) lie within the ellipse of centre
// c and semi-axes a, b ≥ 0 on the line y. Exactly mirrored for a mirrored ellipse.
TSpan EllipseRow(TPointF c, long double a, long double b, std::int64_t y);
// The same for a convex polygon (either winding).
TSpan ConvexRow(const TPolygonF& poly, std::int64_t y);
bool IsConvex(const TPolygonF& poly);

// A run of pixels in one row: outline ink or fill.
struct TPixelRun {
    std::int64_t y, left, right;  // both ends included
    bool outline;

    friend bool operator==(const TPixelRun&, const TPixelRun&) = default;
};

// The runs that draw a convex shape on a raster of width × height pixels, given its span in
// any row: pixels inside with a 4-neighbour outside are outline, the rest of the inside fill.
// Every outline pixel then lies within 1 px of the exact edge, every pixel farther inside is
// fill, and a shape mirrored through a pixel centre gives the mirrored runs.
template <typename RowOf>
std::vector<TPixelRun> ShapeRuns(RowOf rowOf, int width, int height, std::int64_t firstRow, std::int64_t lastRow);

std::ostream& operator<<(std::ostream& out, const TPointF& p);
std::ostream& operator<<(std::ostream& out, const TBox& box);
std::ostream& operator<<(std::ostream& out, const TSpan& span);
std::ostream& operator<<(std::ostream& out, const TPixelRun& run);

template <typename RowOf>
std::vector<TPixelRun> ShapeRuns(RowOf rowOf, int width, int height, std::int64_t firstRow, std::int64_t lastRow) {
    std::vector<TPixelRun> runs;
    const std::int64_t top = std::max<std::int64_t>(firstRow, 0), bottom = std::min<std::int64_t>(lastRow, height - 1);
    if (top > bottom || width <= 0) return runs;
    // Ends far off the raster are held two pixels outside it, which keeps every answer inside.
    auto clamped = [&](std::int64_t y) {
        TSpan s = y < firstRow || y > lastRow ? TSpan{1, 0} : rowOf(y);
        if (s.Empty()) return s;
        s.left = std::max<std::int64_t>(s.left, -2), s.right = std::min<std::int64_t>(s.right, width + 1);
        return s;
    };
    TSpan above = clamped(top - 1), row = clamped(top);
    runs.reserve(static_cast<std::size_t>(3 * (bottom - top + 1)));
    for (std::int64_t y = top; y <= bottom; ++y) {
        const TSpan below = clamped(y + 1);
        if (!row.Empty()) {
            TSpan inner{row.left + 1, row.right - 1};
            if (above.Empty() || below.Empty()) inner = {1, 0};
            else inner = {std::max({inner.left, above.left, below.left}), std::min({inner.right, above.right, below.right})};
            auto add = [&](std::int64_t l, std::int64_t r, bool outline) {
                l = std::max<std::int64_t>(l, 0), r = std::min<std::int64_t>(r, width - 1);
                if (l <= r) runs.push_back({y, l, r, outline});
            };
            if (inner.Empty()) {
                add(row.left, row.right, true);
            } else {
                add(row.left, inner.left - 1, true);
                add(inner.left, inner.right, false);
                add(inner.right + 1, row.right, true);
            }
        }
        above = row, row = below;
    }
    return runs;
}

}  // namespace tessaly
