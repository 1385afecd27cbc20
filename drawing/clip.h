// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>
#include <iosfwd>
#include <vector>

namespace tessaly {

// The shape work that every surface shares: cutting huge shapes down to what a page or
// raster can show, and turning curves into chords or pixel runs. Std only.

// Vector surfaces hand shapes within this reach of the page to the painter as they are, and
// cut those farther out: files then hold coordinates of about the page's size only.
inline constexpr long double kSafeReach = 4096;  // device units
// Vector surfaces hand ellipses up to this semi-axis to the painter as they are; larger ones
// become the polygon of their visible part.
inline constexpr long double kDirectRadius = 2048;  // device units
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

// Where a horizontal line crosses a convex shape: x from lo to hi, or nothing. In double,
// several times faster per row than long double and within 1e-5 px at the largest
// coordinates a board has (about 1e10 device px).
struct TExtent {
    double lo, hi;
    bool empty;
};

// The ellipse of centre c and semi-axes a, b ≥ 0 on the line y.
TExtent EllipseExtent(TPointF c, long double a, long double b, double y);
// A convex polygon (either winding) on many lines, its edges worked out once.
class TConvexRows {
public:
    explicit TConvexRows(const TPolygonF& poly);
    TExtent operator()(double y) const;

private:
    struct TEdge {
        double top, bottom;  // the edge's extent in y
        double x, y;         // one end
        double slope;        // dx / dy; unused for a level edge
        double otherX;       // the other end's x
        bool level;
    };
    std::vector<TEdge> edges_;
};
bool IsConvex(const TPolygonF& poly);

// The pixels of row y whose centres (on whole coordinates) lie within the shape.
TSpan InsideColumns(const TExtent& e);

// A run of pixels in one row: outline ink or fill.
struct TPixelRun {
    std::int64_t y, left, right;  // both ends included
    bool outline;

    friend bool operator==(const TPixelRun&, const TPixelRun&) = default;
};

// The runs that draw a convex shape on a raster of width × height pixels, given where each
// horizontal line crosses it (rows firstRow..lastRow and the half rows beside them). A pixel
// is outline where the shape's edge crosses the horizontal or vertical unit segment through
// its centre, and fill where its centre is inside otherwise. So the outline is centred on
// the edge, every inked pixel's centre lies within 0.5 px (along a row or column) of the
// exact edge, every pixel farther inside is fill, nothing farther outside is touched, and a
// shape mirrored through a pixel centre gives the mirrored runs.
template <typename ExtentAt>
std::vector<TPixelRun> ShapeRuns(ExtentAt extentAt, int width, int height, std::int64_t firstRow, std::int64_t lastRow);

std::ostream& operator<<(std::ostream& out, const TPointF& p);
std::ostream& operator<<(std::ostream& out, const TBox& box);
std::ostream& operator<<(std::ostream& out, const TSpan& span);
std::ostream& operator<<(std::ostream& out, const TPixelRun& run);

template <typename ExtentAt>
std::vector<TPixelRun> ShapeRuns(ExtentAt extentAt, int width, int height, std::int64_t firstRow, std::int64_t lastRow) {
    std::vector<TPixelRun> runs;
    const std::int64_t top = std::max<std::int64_t>(firstRow, 0), bottom = std::min<std::int64_t>(lastRow, height - 1);
    if (top > bottom || width <= 0) return runs;
    // Ends far off the raster are held four pixels outside it, which keeps every answer inside.
    auto hold = [&](std::int64_t x) { return std::clamp<std::int64_t>(x, -4, std::int64_t{width} + 3); };
    auto columns = [&](const TExtent& e) {
        const TSpan s = InsideColumns(e);
        return s.Empty() ? s : TSpan{hold(s.left), hold(s.right)};
    };
    auto widen = [](TSpan& s, std::int64_t l, std::int64_t r) {
        if (l > r) return;
        s = s.Empty() ? TSpan{l, r} : TSpan{std::min(s.left, l), std::max(s.right, r)};
    };
    runs.reserve(static_cast<std::size_t>(3 * (bottom - top + 1)));
    TSpan above = columns(extentAt(static_cast<double>(top) - 0.5));
    for (std::int64_t y = top; y <= bottom; ++y) {
        const TExtent e = extentAt(static_cast<double>(y));
        const TSpan inside = columns(e), below = columns(extentAt(static_cast<double>(y) + 0.5));
        TSpan left{1, 0}, right{1, 0};
        if (!e.empty) {
            // Pixels whose horizontal segment the edge crosses: the one nearest each end.
            const TSpan ends = InsideColumns({e.lo - 0.5, e.hi + 0.5, false});
            widen(left, hold(ends.left), hold(ends.left));
            widen(right, hold(ends.right), hold(ends.right));
        }
        // Pixels whose vertical segment the edge crosses: inside at one end, outside at the other.
        if (above.Empty() != below.Empty()) {
            const TSpan& only = above.Empty() ? below : above;
            widen(left, only.left, only.right);
        } else if (!above.Empty()) {
            widen(left, std::min(above.left, below.left), std::max(above.left, below.left) - 1);
            widen(right, std::min(above.right, below.right) + 1, std::max(above.right, below.right));
        }
        if (!left.Empty() && !right.Empty() && left.right + 1 >= right.left) widen(left, right.left, right.right), right = {1, 0};
        auto add = [&](std::int64_t l, std::int64_t r, bool outline) {
            l = std::max<std::int64_t>(l, 0), r = std::min<std::int64_t>(r, width - 1);
            if (l <= r) runs.push_back({y, l, r, outline});
        };
        // Fill: the inside less the outline, which lies at its ends.
        TSpan fill = inside;
        if (!fill.Empty() && !left.Empty()) {
            if (left.left <= fill.left) fill.left = std::max(fill.left, left.right + 1);
            else fill.right = std::min(fill.right, left.left - 1);
        }
        if (!fill.Empty() && !right.Empty()) fill.right = std::min(fill.right, right.left - 1);
        add(left.left, left.right, true);
        if (!fill.Empty()) add(fill.left, fill.right, false);
        if (!right.Empty()) add(right.left, right.right, true);
        above = below;
    }
    return runs;
}

}  // namespace tessaly
