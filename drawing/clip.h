// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>
#include <iosfwd>
#include <utility>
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

// Where a horizontal line crosses a convex shape: x from lo to hi, or nothing.
struct TExtent {
    double lo, hi;
    bool empty;
};

// The pixels of one line that a shape decides: the columns whose centres lie within it, and
// the columns from the pixel nearest its left crossing to the one nearest its right crossing
// (centres within 0.5 px beyond it). Lines are named by twice their y, so that rows are even
// and the half rows between them odd.
struct TLineSpans {
    TSpan inside, ends;
};

// An ellipse of centre c and semi-axes a, b ≥ 0 (device px), line by line. Exact: when 2c,
// 2a and 2b are whole and 2a, 2b ≤ kWholeAxes, as at whole device pixel ratios, each line is
// decided in integers (midpoint style, with a 128-bit square test); otherwise in long double,
// exact but for its own rounding. Either way a pixel whose centre lies on the edge is inside,
// and an ellipse whose centre is on a pixel centre or midway between two gives mirrored rows.
class TEllipseRows {
public:
    enum class TPath { Fastest, LongDouble };
    TEllipseRows(TPointF c, long double a, long double b, TPath path = TPath::Fastest);
    TLineSpans operator()(std::int64_t twiceY) const;
    bool Integral() const { return whole_; }

private:
    TPointF c_;
    long double a_, b_;
    std::int64_t twiceCx_ = 0, twiceCy_ = 0, axisA_ = 0, axisB_ = 0;  // doubled device px
    double scale_ = 0;  // A / B
    bool whole_ = false;
};
// 2^31 doubled px: a radius of 2^30 device px, every 32-bit tile at ratio 1.
inline constexpr std::int64_t kWholeAxes = std::int64_t{1} << 31;

// A convex polygon (either winding) on many lines, its edges worked out once. With whole
// vertices within ±kWholeReach, as at whole device pixel ratios, each line is decided exactly in
// 64-bit integers; otherwise in double, within 1e-5 px at the largest coordinates a board has
// (about 1e10 device px). Lines asked from top to bottom are found by walking down each side, so
// a line costs the edges it meets only; lines in any other order cost more, with the same answers.
class TConvexRows {
public:
    TConvexRows() = default;
    explicit TConvexRows(const TPolygonF& poly) { Reset(poly); }
    // Another polygon, in the memory the last one used.
    void Reset(const TPolygonF& poly);
    TLineSpans operator()(std::int64_t twiceY) const;
    bool Integral() const { return !whole_[0].empty(); }

private:
    TExtent operator()(double y) const;

    struct TEdge {
        double top, bottom;  // the edge's extent in y
        double x, y;  // one end
        double slope;  // dx / dy; unused for a level edge
        double otherX;  // the other end's x
        bool level;
    };
    // From its upper end (x, y) down by dx, dy ≥ 0 whole px.
    struct TWholeEdge {
        std::int64_t x, y, dx, dy;
    };
    std::vector<TEdge> edges_;
    std::vector<std::pair<std::int64_t, std::int64_t>> corners_;
    std::vector<TWholeEdge> whole_[2];  // from the top vertex down each way
    mutable std::size_t at_[2] = {0, 0};
    mutable std::int64_t last_ = 0;
};
// 2^29 device px: whole products of two coordinates stay below 2^62.
inline constexpr std::int64_t kWholeReach = std::int64_t{1} << 29;
bool IsConvex(const TPolygonF& poly);

// A run of pixels in one row: outline ink or fill.
struct TPixelRun {
    std::int64_t y, left, right;  // both ends included
    bool outline;

    friend bool operator==(const TPixelRun&, const TPixelRun&) = default;
};

// The rows of the raster that a surface holds: rows top..bottom, both included, of a raster
// `width` pixels wide. A strip of a taller picture holds some of its rows only.
struct TRowBand {
    std::int64_t top, bottom;
    int width;
};

// The runs that draw a convex shape within the band, given its spans on each line (rows
// firstRow..lastRow and the half rows beside them), handed to sink in order of rows. A pixel
// is outline where the shape's edge crosses the horizontal or vertical unit segment through
// its centre, and fill where its centre is inside otherwise. So the outline is centred on
// the edge, every inked pixel's centre lies within 0.5 px (along a row or column) of the
// exact edge, every pixel farther inside is fill, nothing farther outside is touched, and a
// shape mirrored through a pixel centre gives the mirrored runs. Each row depends only on its
// own line and half rows, so a band gives exactly the rows the whole raster would.
template <typename SpansAt, typename Sink>
void ShapeRuns(const SpansAt& spansAt, TRowBand band, std::int64_t firstRow, std::int64_t lastRow, Sink&& sink);
// The same, collected, on a raster of width × height pixels.
template <typename SpansAt>
std::vector<TPixelRun> ShapeRuns(const SpansAt& spansAt, int width, int height, std::int64_t firstRow,
                                 std::int64_t lastRow) {
    std::vector<TPixelRun> runs;
    ShapeRuns(spansAt, TRowBand{0, std::int64_t{height} - 1, width}, firstRow, lastRow,
              [&](const TPixelRun& run) { runs.push_back(run); });
    return runs;
}

std::ostream& operator<<(std::ostream& out, const TPointF& p);
std::ostream& operator<<(std::ostream& out, const TBox& box);
std::ostream& operator<<(std::ostream& out, const TSpan& span);
std::ostream& operator<<(std::ostream& out, const TPixelRun& run);

template <typename SpansAt, typename Sink>
void ShapeRuns(const SpansAt& spansAt, TRowBand band, std::int64_t firstRow, std::int64_t lastRow, Sink&& sink) {
    const std::int64_t top = std::max(firstRow, band.top), bottom = std::min(lastRow, band.bottom);
    const int width = band.width;
    if (top > bottom || width <= 0) return;
    // Ends far off the raster are held four pixels outside it, which keeps every answer inside.
    auto hold = [&](TSpan s) {
        return s.Empty() ? s
                         : TSpan{std::clamp<std::int64_t>(s.left, -4, std::int64_t{width} + 3),
                                 std::clamp<std::int64_t>(s.right, -4, std::int64_t{width} + 3)};
    };
    auto widen = [](TSpan& s, std::int64_t l, std::int64_t r) {
        if (l > r) return;
        s = s.Empty() ? TSpan{l, r} : TSpan{std::min(s.left, l), std::max(s.right, r)};
    };
    TSpan above = hold(spansAt(2 * top - 1).inside);
    for (std::int64_t y = top; y <= bottom; ++y) {
        const TLineSpans row = spansAt(2 * y);
        const TSpan inside = hold(row.inside), below = hold(spansAt(2 * y + 1).inside);
        TSpan left{1, 0}, right{1, 0};
        if (!row.ends.Empty()) {
            // Pixels whose horizontal segment the edge crosses: the one nearest each end.
            const TSpan ends = hold(row.ends);
            widen(left, ends.left, ends.left);
            widen(right, ends.right, ends.right);
        }
        // Pixels whose vertical segment the edge crosses: inside at one end, outside at the other.
        if (above.Empty() != below.Empty()) {
            const TSpan& only = above.Empty() ? below : above;
            widen(left, only.left, only.right);
        } else if (!above.Empty()) {
            widen(left, std::min(above.left, below.left), std::max(above.left, below.left) - 1);
            widen(right, std::min(above.right, below.right) + 1, std::max(above.right, below.right));
        }
        if (!left.Empty() && !right.Empty() && left.right + 1 >= right.left)
            widen(left, right.left, right.right), right = {1, 0};
        auto add = [&](std::int64_t l, std::int64_t r, bool outline) {
            l = std::max<std::int64_t>(l, 0), r = std::min<std::int64_t>(r, width - 1);
            if (l <= r) sink(TPixelRun{y, l, r, outline});
        };
        // Fill: the inside less the outline, which lies at its ends.
        TSpan fill = inside;
        if (!fill.Empty() && !left.Empty()) {
            if (left.left <= fill.left)
                fill.left = std::max(fill.left, left.right + 1);
            else
                fill.right = std::min(fill.right, left.left - 1);
        }
        if (!fill.Empty() && !right.Empty()) fill.right = std::min(fill.right, right.left - 1);
        add(left.left, left.right, true);
        if (!fill.Empty()) add(fill.left, fill.right, false);
        if (!right.Empty()) add(right.left, right.right, true);
        above = below;
    }
}

}  // namespace tessaly
