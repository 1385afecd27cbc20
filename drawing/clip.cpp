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
        return chord == 0 ? std::hypot(q.x - p0.x, q.y - p0.y)
                          : std::fabs((q.x - p0.x) * dy - (q.y - p0.y) * dx) / chord;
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
inline TSpan Columns(double l, double r) {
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
    // Adding and taking away 1.5 · 2^52 rounds to a whole number, halves to even, as
    // nearbyint does in the default rounding mode but without a call into libm.
    constexpr double kRound = 0x1.8p52;
    if (!(std::fabs(v) < 0x1p36)) return v;
    return (v * kGrid + kRound - kRound) / kGrid;
}

// The columns x with |x − c| ≤ h. About a centre on a pixel or midway between two, counted
// from the centre so that both sides match.
TSpan AroundCentre(long double c, long double h) {
    constexpr long double kFar = 0x1p60L;
    if (!(h >= 0)) return {1, 0};
    if (std::fabs(c) < kFar && 2 * c == std::nearbyint(2 * c)) {
        const auto twiceC = static_cast<std::int64_t>(2 * c);
        const auto most = static_cast<std::int64_t>(std::min(2 * h, kFar));  // floor: 2h ≥ 0
        const std::int64_t x = most - ((most - twiceC) & 1);  // |2x' − 2c| of the farthest column, of 2c's parity
        if (x < 0) return {1, 0};
        return {(twiceC - x) / 2, (twiceC + x) / 2};
    }
    auto whole = [&](long double v) { return static_cast<std::int64_t>(std::clamp(v, -kFar, kFar)); };
    return {whole(std::ceil(c - h)), whole(std::floor(c + h))};
}

// Whole numbers within ±2^53 as integers, through double: long double's own conversion to an
// integer switches the x87 rounding mode twice, which costs more than the rest of a shape.
bool Whole(long double v, std::int64_t& out) {
    const auto d = static_cast<double>(v);
    if (!(std::fabs(d) <= 0x1p53) || static_cast<long double>(d) != v) return false;
    out = static_cast<std::int64_t>(d);
    return static_cast<double>(out) == d;
}

}  // namespace

TEllipseRows::TEllipseRows(TPointF c, long double a, long double b, TPath path) : c_(c), a_(a), b_(b) {
    whole_ = path == TPath::Fastest && b > 0 && a >= 0 && Whole(2 * a, axisA_) && Whole(2 * b, axisB_) &&
             axisA_ <= kWholeAxes && axisB_ <= kWholeAxes && Whole(2 * c.x, twiceCx_) && Whole(2 * c.y, twiceCy_);
    if (whole_) scale_ = static_cast<double>(axisA_) / static_cast<double>(axisB_);
}

TLineSpans TEllipseRows::operator()(std::int64_t twiceY) const {
    if (!whole_) {
        const long double dy = static_cast<long double>(twiceY) / 2 - c_.y;
        long double half;
        if (b_ == 0) {
            if (dy != 0) return {{1, 0}, {1, 0}};
            half = a_;
        } else {
            if (!(std::fabs(dy) <= b_)) return {{1, 0}, {1, 0}};
            // (b − dy)(b + dy) keeps its precision where b² − dy² would not.
            half = a_ * std::sqrt((b_ - dy) * (b_ + dy)) / b_;
        }
        return {AroundCentre(c_.x, half), AroundCentre(c_.x, half + 0.5L)};
    }
    // In doubled px a column x sits at X = 2x − 2cx and the line at Y = 2y − 2cy, and the
    // centre is inside when B²X² ≤ A²(B² − Y²): X up to M = floor(A √(B² − Y²) / B).
    const std::int64_t dy = twiceY - twiceCy_;
    if (dy < -axisB_ || dy > axisB_) return {{1, 0}, {1, 0}};
    __extension__ typedef unsigned __int128 Wide;
    const auto B = static_cast<std::uint64_t>(axisB_), A = static_cast<std::uint64_t>(axisA_);
    const auto Y = static_cast<std::uint64_t>(dy < 0 ? -dy : dy);
    // Each factor below 2^62, each product below 2^124.
    const std::uint64_t rest = (B - Y) * (B + Y);
    // In double, √rest · (A / B) carries four roundings of at most 2^-53 each, relative, so it
    // lies within t · 2^-50 of the exact value: its floor is M unless a whole number is that near,
    // and then the square test settles it.
    const double t = std::sqrt(static_cast<double>(rest)) * scale_;
    auto m = static_cast<std::int64_t>(t);
    if (const double slack = t * 0x1p-48 + 0x1p-48;
        t - static_cast<double>(m) <= slack || static_cast<double>(m + 1) - t <= slack) {
        const Wide bound = Wide{A * A} * rest;
        auto fits = [&](std::int64_t x) {
            const auto u = static_cast<std::uint64_t>(x);
            return Wide{u * u} * (B * B) <= bound;
        };
        while (m > 0 && !fits(m)) --m;
        while (fits(m + 1)) ++m;
    }
    auto span = [&](std::int64_t most) {
        const std::int64_t x = most - ((most - twiceCx_) & 1);
        return x < 0 ? TSpan{1, 0} : TSpan{(twiceCx_ - x) / 2, (twiceCx_ + x) / 2};
    };
    // Ends: centres within 0.5 px, one doubled px, beyond the crossing.
    return {span(m), span(m + 1)};
}

void TConvexRows::Reset(const TPolygonF& poly) {
    const std::size_t n = poly.size();
    edges_.clear(), whole_[0].clear(), whole_[1].clear();
    at_[0] = at_[1] = 0, last_ = 0;
    bool whole = n >= 3;
    corners_.resize(n);
    for (std::size_t i = 0; i < n && whole; ++i) {
        auto& [x, y] = corners_[i];
        whole = Whole(poly[i].x, x) && Whole(poly[i].y, y) && std::max(std::abs(x), std::abs(y)) <= kWholeReach;
    }
    auto inDouble = [&] {
        edges_.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            const double ax = static_cast<double>(poly[i].x), ay = static_cast<double>(poly[i].y);
            const double bx = static_cast<double>(poly[(i + 1) % n].x);
            const double by = static_cast<double>(poly[(i + 1) % n].y);
            const bool level = ay == by;
            // A mirrored edge has the same slope, with both differences negated, so rows mirror exactly.
            edges_.push_back(
                {std::min(ay, by), std::max(ay, by), ax, ay, level ? 0 : (bx - ax) / (by - ay), bx, level});
        }
    };
    if (!whole) return inDouble();
    // Both ways round from the first top vertex to the first bottom one met going forward.
    auto at = [&](std::size_t i) { return corners_[i % n]; };
    std::size_t top = 0;
    for (std::size_t i = 1; i < n; ++i)
        if (at(i).second < at(top).second) top = i;
    std::size_t bottom = top;
    for (std::size_t k = 1; k < n; ++k)
        if (at(top + k).second > at(bottom).second) bottom = (top + k) % n;
    auto edge = [&](std::size_t from, std::size_t to, std::vector<TWholeEdge>& side) {
        const auto [ax, ay] = at(from);
        const auto [bx, by] = at(to);
        side.push_back({ax, ay, bx - ax, by - ay});
        return by >= ay;
    };
    bool descends = true;
    for (std::size_t i = top; i != bottom; i = (i + 1) % n) descends = edge(i, i + 1, whole_[0]) && descends;
    for (std::size_t i = top; i != bottom; i = (i + n - 1) % n) descends = edge(i, i + n - 1, whole_[1]) && descends;
    if (!descends || whole_[0].empty()) whole_[0].clear(), whole_[1].clear(), inDouble();
}

TExtent TConvexRows::operator()(double y) const {
    const double line = y;
    double l = 0, r = 0;
    bool any = false;
    for (const TEdge& e : edges_) {
        if (line < e.top || line > e.bottom) continue;
        double from = e.x, to = e.otherX;  // the edge's points on the line
        if (!e.level)
            from = to = Snap(e.x + (line - e.y) * e.slope);
        else if (from > to)
            std::swap(from, to);
        if (!any) {
            l = from, r = to, any = true;
        } else {
            if (from < l) l = from;
            if (to > r) r = to;
        }
    }
    return {l, r, !any};
}

TLineSpans TConvexRows::operator()(std::int64_t twiceY) const {
    if (!Integral()) {
        const TExtent e = (*this)(static_cast<double>(twiceY) / 2);
        if (e.empty) return {{1, 0}, {1, 0}};
        return {Columns(e.lo, e.hi), Columns(e.lo - 0.5, e.hi + 0.5)};
    }
    if (twiceY < last_) at_[0] = at_[1] = 0;
    last_ = twiceY;
    TLineSpans out{{1, 0}, {1, 0}};
    bool any = false;
    // Where the edge meets the line, x = q + rem / d exactly, 0 ≤ rem < d; in doubled px
    // x = x0 + (2y − 2y0) dx / (2 dy).
    auto meet = [&](const TWholeEdge& e) {
        std::int64_t q = e.x, rem = 0, d = 1, q2 = e.x + e.dx;
        if (e.dy != 0) {
            d = 2 * e.dy;
            const std::int64_t num = 2 * e.x * e.dy + (twiceY - 2 * e.y) * e.dx;
            q = num / d, rem = num % d;
            if (rem < 0) --q, rem += d;
            q2 = q;
        }
        const std::int64_t lo = std::min(q, q2), hi = std::max(q, q2);
        // Inside: ceil(x) .. floor(x); ends: ceil(x − 0.5) .. floor(x + 0.5).
        const TLineSpans here{{lo + (rem != 0), hi}, {lo + (2 * rem > d), hi + (2 * rem >= d)}};
        if (!any) {
            out = here, any = true;
            return;
        }
        out.inside = {std::min(out.inside.left, here.inside.left), std::max(out.inside.right, here.inside.right)};
        out.ends = {std::min(out.ends.left, here.ends.left), std::max(out.ends.right, here.ends.right)};
    };
    for (int s = 0; s < 2; ++s) {
        const std::vector<TWholeEdge>& side = whole_[s];
        std::size_t& k = at_[s];
        while (k < side.size() && 2 * (side[k].y + side[k].dy) < twiceY) ++k;
        // Every edge from here that has begun reaches the line: each starts where the last ends.
        for (std::size_t j = k; j < side.size() && 2 * side[j].y <= twiceY; ++j) meet(side[j]);
    }
    return out;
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
