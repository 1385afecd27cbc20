// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/clip.h"

#include <cmath>
#include <numbers>
#include <ostream>

namespace tessaly {

TPointF TBox::Clamp(TPointF p) const { return {std::clamp(p.x, left, right), std::clamp(p.y, top, bottom)}; }

TBox BoxOf(const TPolygonF& poly) {
    TBox box{poly[0].x, poly[0].y, poly[0].x, poly[0].y};
    for (const TPointF& p : poly)
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
    return box;
}

TPolygonF ClipToBox(TPolygonF poly, const TBox& box) {
    auto cut = [&poly](auto keeps, auto crossing) {
        TPolygonF kept;
        kept.reserve(poly.size() + 4);
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const TPointF a = poly[i], b = poly[(i + 1) % poly.size()];
            if (keeps(a)) kept.push_back(a);
            if (keeps(a) != keeps(b)) kept.push_back(crossing(a, b));
        }
        poly = std::move(kept);
    };
    auto atX = [](long double x) {
        return [x](TPointF a, TPointF b) { return TPointF{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    };
    auto atY = [](long double y) {
        return [y](TPointF a, TPointF b) { return TPointF{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    };
    cut([&](TPointF p) { return p.x >= box.left; }, atX(box.left));
    cut([&](TPointF p) { return p.x <= box.right; }, atX(box.right));
    cut([&](TPointF p) { return p.y >= box.top; }, atY(box.top));
    cut([&](TPointF p) { return p.y <= box.bottom; }, atY(box.bottom));
    return poly;
}

namespace {

void Flatten(TPointF p0, TPointF c1, TPointF c2, TPointF p3, const TBox& box, int depth, TPolygonF& out) {
    const TBox hull{std::min({p0.x, c1.x, c2.x, p3.x}), std::min({p0.y, c1.y, c2.y, p3.y}),
                    std::max({p0.x, c1.x, c2.x, p3.x}), std::max({p0.y, c1.y, c2.y, p3.y})};
    const long double dx = p3.x - p0.x, dy = p3.y - p0.y, chord = std::hypot(dx, dy);
    auto stray = [&](TPointF q) {
        return chord == 0 ? std::hypot(q.x - p0.x, q.y - p0.y) : std::fabs((q.x - p0.x) * dy - (q.y - p0.y) * dx) / chord;
    };
    if (depth >= 48 || box.Misses(hull) || std::max(stray(c1), stray(c2)) <= kFlatness) {
        out.push_back(p3);
        return;
    }
    auto mid = [](TPointF p, TPointF q) { return TPointF{(p.x + q.x) / 2, (p.y + q.y) / 2}; };
    const TPointF a = mid(p0, c1), m = mid(c1, c2), b = mid(c2, p3), am = mid(a, m), mb = mid(m, b), half = mid(am, mb);
    Flatten(p0, a, am, half, box, depth + 1, out);
    Flatten(half, mb, b, p3, box, depth + 1, out);
}

}  // namespace

void FlattenCubic(TPointF p0, TPointF c1, TPointF c2, TPointF p3, const TBox& box, TPolygonF& out) {
    Flatten(p0, c1, c2, p3, box, 0, out);
}

TPolygonF EllipseInBox(TPointF c, long double a, long double b, const TBox& box) {
    constexpr long double kPi = std::numbers::pi_v<long double>;
    auto at = [&](long double t) { return TPointF{c.x + a * std::cos(t), c.y + b * std::sin(t)}; };
    // Where the ellipse crosses the box's side lines, as angles in [0, 2π).
    std::vector<long double> crossings;
    auto add = [&](long double t) { crossings.push_back(t < 0 ? t + 2 * kPi : t); };
    for (const long double x : {box.left, box.right})
        if (const long double u = (x - c.x) / a; std::fabs(u) <= 1) add(std::acos(u)), add(-std::acos(u));
    for (const long double y : {box.top, box.bottom})
        if (const long double v = (y - c.y) / b; std::fabs(v) <= 1) add(std::asin(v)), add(kPi - std::asin(v));
    std::sort(crossings.begin(), crossings.end());

    TPolygonF region;
    // A chord of this angle step has a sagitta of kFlatness on the larger semi-axis.
    const long double step = std::sqrt(8 * kFlatness / std::max(a, b));
    auto arc = [&](long double from, long double to) {
        const long double pieces = std::clamp<long double>(std::ceil((to - from) / step), 1, 1 << 16);
        for (long double k = 0; k <= pieces; ++k) region.push_back(at(from + (to - from) * k / pieces));
    };
    if (crossings.empty()) {
        if (box.Contains(at(0))) arc(0, 2 * kPi);
    } else {
        for (std::size_t i = 0; i < crossings.size(); ++i) {
            const long double from = crossings[i];
            const long double to = i + 1 < crossings.size() ? crossings[i + 1] : crossings[0] + 2 * kPi;
            if (to > from && box.Contains(at((from + to) / 2))) arc(from, to);
        }
    }
    for (const TPointF corner : {TPointF{box.left, box.top}, TPointF{box.right, box.top},
                                 TPointF{box.right, box.bottom}, TPointF{box.left, box.bottom}}) {
        const long double u = (corner.x - c.x) / a, v = (corner.y - c.y) / b;
        if (u * u + v * v < 1) region.push_back(corner);
    }
    if (region.size() < 3) return {};
    // Convex, so its points taken in angle order around their mean trace its boundary.
    TPointF mean{0, 0};
    for (const TPointF& p : region) mean.x += p.x, mean.y += p.y;
    mean.x /= region.size(), mean.y /= region.size();
    std::sort(region.begin(), region.end(), [&](TPointF p, TPointF q) {
        return std::atan2(p.y - mean.y, p.x - mean.x) < std::atan2(q.y - mean.y, q.x - mean.x);
    });
    for (TPointF& p : region) p = box.Clamp(p);
    return region;
}

namespace {

// Whole pixel columns from ceil(l) to floor(r), as 64-bit values however far out; by hand,
// since the library's long double rounding costs more than the rest of a row.
TSpan Columns(double l, double r) {
    constexpr double kFar = 4e18;
    if (!(l <= r)) return {1, 0};
    l = l < -kFar ? -kFar : l > kFar ? kFar : l;
    r = r < -kFar ? -kFar : r > kFar ? kFar : r;
    const auto left = static_cast<std::int64_t>(l), right = static_cast<std::int64_t>(r);  // toward zero
    return {left + (static_cast<double>(left) < l), right - (static_cast<double>(right) > r)};
}

// Crossings onto a grid of 2^-16 px, far finer than any pixel decision but far coarser than
// rounding error: x + t and its mirror (2c − x) − t round differently in floating point, and
// at a crossing of exactly half a pixel that difference would pick different pixels.
double Snap(double v) {
    constexpr double kGrid = 65536;
    return std::fabs(v) < 0x1p36 ? std::nearbyint(v * kGrid) / kGrid : v;
}

}  // namespace

TSpan InsideColumns(const TExtent& e) { return e.empty ? TSpan{1, 0} : Columns(e.lo, e.hi); }

TExtent EllipseExtent(TPointF c, long double a, long double b, double y) {
    if (b > 0 && b < 1e7L && std::fabs(c.x) < 1e9L && std::fabs(c.y) < 1e9L) {
        // Tiles of the window's size: double is exact enough and several times faster.
        const double dy = y - static_cast<double>(c.y), bd = static_cast<double>(b);
        if (!(std::fabs(dy) <= bd)) return {0, 0, true};
        const double half = static_cast<double>(a) * std::sqrt((bd - dy) * (bd + dy)) / bd;
        const auto cx = static_cast<double>(c.x);
        return {Snap(cx - half), Snap(cx + half), false};
    }
    const long double dy = y - c.y;
    auto extent = [&](long double half) {
        return TExtent{Snap(static_cast<double>(c.x - half)), Snap(static_cast<double>(c.x + half)), false};
    };
    if (b == 0) return dy == 0 ? extent(a) : TExtent{0, 0, true};
    if (!(std::fabs(dy) <= b)) return {0, 0, true};
    // (b − dy)(b + dy) keeps its precision where b² − dy² would not.
    return extent(a * std::sqrt((b - dy) * (b + dy)) / b);
}

TConvexRows::TConvexRows(const TPolygonF& poly) {
    edges_.reserve(poly.size());
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const double ax = static_cast<double>(poly[i].x), ay = static_cast<double>(poly[i].y);
        const double bx = static_cast<double>(poly[(i + 1) % poly.size()].x);
        const double by = static_cast<double>(poly[(i + 1) % poly.size()].y);
        const bool level = ay == by;
        // A mirrored edge has the same slope, with both differences negated, so rows mirror exactly.
        edges_.push_back({std::min(ay, by), std::max(ay, by), ax, ay, level ? 0 : (bx - ax) / (by - ay), bx, level});
    }
}

TExtent TConvexRows::operator()(double y) const {
    const double line = y;
    double l = 0, r = 0;
    bool any = false;
    for (const TEdge& e : edges_) {
        if (line < e.top || line > e.bottom) continue;
        double from = e.x, to = e.otherX;  // the edge's points on the line
        if (!e.level) from = to = Snap(e.x + (line - e.y) * e.slope);
        else if (from > to) std::swap(from, to);
        if (!any) {
            l = from, r = to, any = true;
        } else {
            if (from < l) l = from;
            if (to > r) r = to;
        }
    }
    return {l, r, !any};
}

bool IsConvex(const TPolygonF& poly) {
    // Every turn the same way, and the edges heading down and up once each: one loop, no knots.
    int sign = 0, flips = 0, heading = 0;
    const std::size_t n = poly.size();
    for (std::size_t i = 0; i < n; ++i) {
        const TPointF a = poly[i], b = poly[(i + 1) % n], c = poly[(i + 2) % n];
        const long double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        if (cross != 0) {
            const int s = cross > 0 ? 1 : -1;
            if (sign && s != sign) return false;
            sign = s;
        }
        if (b.y != a.y) {
            const int h = b.y > a.y ? 1 : -1;
            if (heading && h != heading) ++flips;
            heading = h;
        }
    }
    return flips <= 2;
}

std::ostream& operator<<(std::ostream& out, const TPointF& p) { return out << "(" << p.x << ", " << p.y << ")"; }
std::ostream& operator<<(std::ostream& out, const TBox& b) {
    return out << "[" << b.left << ", " << b.top << " .. " << b.right << ", " << b.bottom << "]";
}
std::ostream& operator<<(std::ostream& out, const TSpan& s) { return out << "[" << s.left << ".." << s.right << "]"; }
std::ostream& operator<<(std::ostream& out, const TPixelRun& r) {
    return out << "row " << r.y << " [" << r.left << ".." << r.right << "]" << (r.outline ? " outline" : " fill");
}

}  // namespace tessaly
