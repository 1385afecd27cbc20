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

// Whole pixel columns from ceil(l) to floor(r), as 64-bit values however far out.
TSpan Columns(long double l, long double r) {
    constexpr long double kFar = 4e18L;
    if (!(l <= r)) return {1, 0};
    return {static_cast<std::int64_t>(std::ceil(std::clamp(l, -kFar, kFar))),
            static_cast<std::int64_t>(std::floor(std::clamp(r, -kFar, kFar)))};
}

}  // namespace

TSpan EllipseRow(TPointF c, long double a, long double b, std::int64_t y) {
    const long double dy = static_cast<long double>(y) - c.y;
    if (!(std::fabs(dy) <= b) || b == 0) return b == 0 && dy == 0 ? Columns(c.x - a, c.x + a) : TSpan{1, 0};
    // (b − dy)(b + dy) keeps its precision where b² − dy² would not.
    const long double half = a * std::sqrt((b - dy) * (b + dy)) / b;
    // At a whole centre both ends come from one floor, so that the row is exactly symmetric.
    if (c.x == std::floor(c.x)) {
        const long double w = std::floor(half);
        return Columns(c.x - w, c.x + w);
    }
    return Columns(c.x - half, c.x + half);
}

TSpan ConvexRow(const TPolygonF& poly, std::int64_t y) {
    const long double line = static_cast<long double>(y);
    long double l = 0, r = 0;
    bool any = false;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const TPointF a = poly[i], b = poly[(i + 1) % poly.size()];
        if ((line < a.y && line < b.y) || (line > a.y && line > b.y)) continue;
        long double from = a.x, to = b.x;  // the edge's points on the line
        if (a.y != b.y) from = to = a.x + (b.x - a.x) * ((line - a.y) / (b.y - a.y));
        if (!any) l = std::min(from, to), r = std::max(from, to), any = true;
        else l = std::min({l, from, to}), r = std::max({r, from, to});
    }
    return any ? Columns(l, r) : TSpan{1, 0};
}

bool IsConvex(const TPolygonF& poly) {
    int sign = 0;
    const std::size_t n = poly.size();
    for (std::size_t i = 0; i < n; ++i) {
        const TPointF a = poly[i], b = poly[(i + 1) % n], c = poly[(i + 2) % n];
        const long double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        if (cross == 0) continue;
        const int s = cross > 0 ? 1 : -1;
        if (sign && s != sign) return false;
        sign = s;
    }
    // One turn around, not several: the edges' directions must sweep 2π once.
    long double turned = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const TPointF a = poly[i], b = poly[(i + 1) % n], c = poly[(i + 2) % n];
        const long double t = std::atan2((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x),
                                         (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y));
        turned += t;
    }
    return std::fabs(std::fabs(turned) - 2 * std::numbers::pi_v<long double>) < 1e-6L || sign == 0;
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
