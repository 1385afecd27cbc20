// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/vector_surface.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tessaly {

namespace {

// All in device units. A shape whose box misses the page grown by this much shows nothing.
constexpr long double kOutlineReach = 2;
// Shapes within this reach of the page go out as they are ...
constexpr long double kSafeReach = 4096;
// ... and so do ellipses up to this semi-axis; larger ones become their visible polygon.
constexpr long double kDirectRadius = 2048;
// Cut shapes end this far beyond the page, so that no cut edge or its outline shows.
constexpr long double kClipMargin = 64;
// How far a chord may stray from the arc or glyph curve it stands for.
constexpr long double kFlatness = 0.05;
// Board px. Larger fonts are the reference font scaled, with glyphs as outlines, as on the raster.
constexpr int kReferenceEm = 4096;
// The window's raster, which text is measured for.
constexpr qreal kRasterDpi = 96;

struct LPoint {
    long double x, y;
};
using LPolygon = std::vector<LPoint>;

struct LBox {
    long double left, top, right, bottom;

    LBox Grown(long double by) const { return {left - by, top - by, right + by, bottom + by}; }
    bool Misses(const LBox& o) const { return o.right < left || o.left > right || o.bottom < top || o.top > bottom; }
    bool Holds(const LBox& o) const { return o.left >= left && o.right <= right && o.top >= top && o.bottom <= bottom; }
    bool Contains(LPoint p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    LPoint Clamp(LPoint p) const { return {std::clamp(p.x, left, right), std::clamp(p.y, top, bottom)}; }
};

LBox BoxOf(const LPolygon& poly) {
    LBox box{poly[0].x, poly[0].y, poly[0].x, poly[0].y};
    for (const LPoint& p : poly)
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
    return box;
}

// Cuts the polygon by each side of the box in turn (Sutherland–Hodgman); inside the box the
// result covers what the polygon covered, and the edges it adds run along the box.
LPolygon Clip(LPolygon poly, const LBox& box) {
    auto cut = [&poly](auto keeps, auto crossing) {
        LPolygon kept;
        kept.reserve(poly.size() + 4);
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const LPoint a = poly[i], b = poly[(i + 1) % poly.size()];
            if (keeps(a)) kept.push_back(a);
            if (keeps(a) != keeps(b)) kept.push_back(crossing(a, b));
        }
        poly = std::move(kept);
    };
    auto atX = [](long double x) {
        return [x](LPoint a, LPoint b) { return LPoint{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    };
    auto atY = [](long double y) {
        return [y](LPoint a, LPoint b) { return LPoint{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    };
    cut([&](LPoint p) { return p.x >= box.left; }, atX(box.left));
    cut([&](LPoint p) { return p.x <= box.right; }, atX(box.right));
    cut([&](LPoint p) { return p.y >= box.top; }, atY(box.top));
    cut([&](LPoint p) { return p.y <= box.bottom; }, atY(box.bottom));
    return poly;
}

// The part of the ellipse (centre c, semi-axes a, b > 0) inside the box, as a convex polygon:
// its arcs inside the box as chords, and the box's corners that lie within the ellipse.
LPolygon EllipseInBox(LPoint c, long double a, long double b, const LBox& box) {
    constexpr long double kPi = std::numbers::pi_v<long double>;
    auto at = [&](long double t) { return LPoint{c.x + a * std::cos(t), c.y + b * std::sin(t)}; };
    // Where the ellipse crosses the box's side lines, as angles in [0, 2π).
    std::vector<long double> crossings;
    auto add = [&](long double t) { crossings.push_back(t < 0 ? t + 2 * kPi : t); };
    for (const long double x : {box.left, box.right})
        if (const long double u = (x - c.x) / a; std::fabs(u) <= 1) add(std::acos(u)), add(-std::acos(u));
    for (const long double y : {box.top, box.bottom})
        if (const long double v = (y - c.y) / b; std::fabs(v) <= 1) add(std::asin(v)), add(kPi - std::asin(v));
    std::sort(crossings.begin(), crossings.end());

    LPolygon region;
    // A chord of angle step subtends a sagitta of kFlatness on the larger semi-axis.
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
    for (const LPoint corner : {LPoint{box.left, box.top}, LPoint{box.right, box.top}, LPoint{box.right, box.bottom},
                                LPoint{box.left, box.bottom}}) {
        const long double u = (corner.x - c.x) / a, v = (corner.y - c.y) / b;
        if (u * u + v * v < 1) region.push_back(corner);
    }
    if (region.size() < 3) return {};
    // Convex, so its points taken in angle order around their mean trace its boundary.
    LPoint mean{0, 0};
    for (const LPoint& p : region) mean.x += p.x, mean.y += p.y;
    mean.x /= region.size(), mean.y /= region.size();
    std::sort(region.begin(), region.end(), [&](LPoint p, LPoint q) {
        return std::atan2(p.y - mean.y, p.x - mean.x) < std::atan2(q.y - mean.y, q.x - mean.x);
    });
    for (LPoint& p : region) p = box.Clamp(p);
    return region;
}

// Appends the cubic from p0 (already in out) to p3 as chords; a piece whose control hull
// misses the box is one chord, since the curve stays inside that hull.
void Flatten(LPoint p0, LPoint c1, LPoint c2, LPoint p3, const LBox& box, int depth, LPolygon& out) {
    const LBox hull{std::min({p0.x, c1.x, c2.x, p3.x}), std::min({p0.y, c1.y, c2.y, p3.y}),
                    std::max({p0.x, c1.x, c2.x, p3.x}), std::max({p0.y, c1.y, c2.y, p3.y})};
    const long double dx = p3.x - p0.x, dy = p3.y - p0.y, chord = std::hypot(dx, dy);
    auto stray = [&](LPoint q) {
        return chord == 0 ? std::hypot(q.x - p0.x, q.y - p0.y) : std::fabs((q.x - p0.x) * dy - (q.y - p0.y) * dx) / chord;
    };
    if (depth >= 48 || box.Misses(hull) || std::max(stray(c1), stray(c2)) <= kFlatness) {
        out.push_back(p3);
        return;
    }
    auto mid = [](LPoint p, LPoint q) { return LPoint{(p.x + q.x) / 2, (p.y + q.y) / 2}; };
    const LPoint a = mid(p0, c1), m = mid(c1, c2), b = mid(c2, p3), am = mid(a, m), mb = mid(m, b), half = mid(am, mb);
    Flatten(p0, a, am, half, box, depth + 1, out);
    Flatten(half, mb, b, p3, box, depth + 1, out);
}

QPointF ToQt(LPoint p) { return {static_cast<qreal>(p.x), static_cast<qreal>(p.y)}; }

QPolygonF ToQt(const LPolygon& poly) {
    QPolygonF out;
    out.reserve(static_cast<qsizetype>(poly.size()));
    for (const LPoint& p : poly) out.append(ToQt(p));
    return out;
}

QRectF ToQt(const LBox& box) { return QRectF(ToQt(LPoint{box.left, box.top}), ToQt(LPoint{box.right, box.bottom})); }

struct TPage {
    LBox visible;  // what the page shows, grown by the outline's reach
    LBox clip;     // where cut shapes end
    LBox safe;     // what may go out uncut
};

TPage PageOf(const TDeviceMap& map) {
    const LBox page{0, 0, map.pageWidth, map.pageHeight};
    return {page.Grown(kOutlineReach), page.Grown(kClipMargin), page.Grown(kSafeReach)};
}

LPoint Map(const TDeviceMap& map, long double x, long double y) {
    return {map.originX + x * map.scale, map.originY + y * map.scale};
}

}  // namespace

TVectorSurface::TVectorSurface(QPainter& painter, int width, int height, const TDeviceMap& map)
    : painter_(painter),
      width_(width),
      height_(height),
      map_(map),
      brush_(Qt::white),
      metricsDevice_(1, 1, QImage::Format_RGB32) {
    outline_ = QPen(Qt::black);
    outline_.setWidth(1);
    outline_.setCosmetic(true);
    outline_.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(outline_);
    painter_.setBrush(brush_);
}

int TVectorSurface::Width() const { return width_; }
int TVectorSurface::Height() const { return height_; }

void TVectorSurface::SetBrushColor(TColor color) {
    const QColor brush(color.r, color.g, color.b);
    if (brush == brush_) return;  // each change starts a new group in an SVG file
    brush_ = brush;
    painter_.setBrush(brush_);
}

void TVectorSurface::Rectangle(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (left == right || top == bottom) return;
    const TPage page = PageOf(map_);
    LPoint a = Map(map_, left, top), b = Map(map_, right, bottom);
    // Half a board px in, or, for a mapped area, half the one-unit pen.
    long double insetX = map_.scale / 2.0L, insetY = insetX;
    if (map_.area && left == 0 && top == 0 && right == width_ && bottom == height_) {
        a = {map_.area->left(), map_.area->top()};
        b = {map_.area->right(), map_.area->bottom()};
        insetX = std::min(0.5L, (b.x - a.x) / 2);
        insetY = std::min(0.5L, (b.y - a.y) / 2);
    }
    if (page.visible.Misses({a.x, a.y, b.x, b.y})) return;
    const LPoint ca = page.clip.Clamp(a), cb = page.clip.Clamp(b);
    painter_.fillRect(ToQt(LBox{ca.x, ca.y, cb.x, cb.y}), brush_);
    // An outline edge moved to the clip border lies outside the page, as the raster leaves it out.
    const LPoint p = page.clip.Clamp({a.x + insetX, a.y + insetY});
    const LPoint q = page.clip.Clamp({b.x - insetX, b.y - insetY});
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPolygon(ToQt(LPolygon{p, {q.x, p.y}, q, {p.x, q.y}}));
    painter_.setBrush(brush_);
}

void TVectorSurface::Ellipse(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const TPage page = PageOf(map_);
    const LPoint p = Map(map_, left, top), q = Map(map_, right, bottom);
    const LBox box{p.x, p.y, q.x, q.y};
    if (page.visible.Misses(box)) return;
    const long double a = (q.x - p.x) / 2, b = (q.y - p.y) / 2;
    if (a <= kDirectRadius && b <= kDirectRadius) {
        painter_.drawEllipse(ToQt(box));
        return;
    }
    const LPoint centre{(p.x + q.x) / 2, (p.y + q.y) / 2};
    if (a == 0 || b == 0) {  // nothing but its outline: a line along one axis
        const LPoint from = page.clip.Clamp({centre.x - a, centre.y - b});
        const LPoint to = page.clip.Clamp({centre.x + a, centre.y + b});
        painter_.drawLine(ToQt(from), ToQt(to));
        return;
    }
    const LPolygon region = EllipseInBox(centre, a, b, page.clip);
    if (!region.empty()) painter_.drawPolygon(ToQt(region));
}

void TVectorSurface::Polygon(const TPolygon& points) {
    if (points.empty()) return;
    LPolygon poly;
    poly.reserve(points.size());
    for (const TPoint& point : points) poly.push_back(Map(map_, point.x, point.y));
    const TPage page = PageOf(map_);
    const LBox box = BoxOf(poly);
    if (page.visible.Misses(box)) return;
    if (!page.safe.Holds(box)) poly = Clip(std::move(poly), page.clip);
    if (poly.size() >= 3) painter_.drawPolygon(ToQt(poly));
}

void TVectorSurface::SetFontHeight(std::int64_t height) {
    // Dropping font_ only marks it stale; the next call of Font measures it. Setting the same
    // height again keeps the measured font.
    if (font_ && height == fontHeight_) return;
    fontHeight_ = height;
    font_.reset();
}

const TVectorSurface::TTextFont& TVectorSurface::Font() {
    if (font_) return *font_;
    QFont font = QGuiApplication::font();
    long double em = 0;  // px; 0 keeps the face's default size
    if (fontHeight_ < 0) {
        em = -static_cast<long double>(fontHeight_);
    } else if (fontHeight_ > 0) {
        QFont reference = font;
        reference.setPixelSize(kReferenceEm);
        em = static_cast<long double>(fontHeight_) * kReferenceEm / QFontMetricsF(reference, &metricsDevice_).height();
    }
    const bool drawGlyphs = em <= kReferenceEm;
    if (!drawGlyphs) font.setPixelSize(kReferenceEm);
    else if (em > 0) font.setPixelSize(std::max(1, static_cast<int>(std::llround(em))));
    const QFontMetrics metrics(font, &metricsDevice_);
    // The family the face resolved to, so that a file read elsewhere asks for the same face.
    QFont named = font;
    named.setFamily(QFontInfo(font).family());
    if (drawGlyphs) {
        font_ = TTextFont{named, metrics, 1, static_cast<qreal>(metrics.ascent()), static_cast<qreal>(metrics.height()),
                          true};
    } else {
        const long double scale = em / kReferenceEm;
        font_ = TTextFont{named, metrics, static_cast<qreal>(scale), static_cast<qreal>(metrics.ascent() * scale),
                          static_cast<qreal>(std::llround(metrics.height() * scale)), false};
    }
    return *font_;
}

std::int64_t TVectorSurface::TextWidth(const std::string& text) {
    const TTextFont& f = Font();
    const int width = f.metrics.horizontalAdvance(QString::fromUtf8(text));
    return f.drawGlyphs ? width : std::llround(width * static_cast<long double>(f.scale));
}

std::int64_t TVectorSurface::TextHeight(const std::string&) { return static_cast<std::int64_t>(Font().height); }

void TVectorSurface::TextOut(std::int64_t x, std::int64_t y, const std::string& text) {
    const TTextFont& f = Font();
    const std::int64_t w = TextWidth(text), h = TextHeight(text);
    if (w <= 0 || h <= 0) return;
    const TPage page = PageOf(map_);
    const LPoint p = Map(map_, x, y), q = Map(map_, x + w, y + h);
    if (page.visible.Misses({p.x, p.y, q.x, q.y})) return;
    const LPoint cp = page.clip.Clamp(p), cq = page.clip.Clamp(q);
    painter_.fillRect(ToQt(LBox{cp.x, cp.y, cq.x, cq.y}), brush_);

    const QColor ink = QGuiApplication::palette().color(QPalette::WindowText);
    const QString string = QString::fromUtf8(text);
    const LPoint baseline = Map(map_, x, static_cast<long double>(y) + f.ascent);
    if (f.drawGlyphs) {
        // A point-sized font takes the device's resolution; measured, it took the raster's.
        const bool pointSized = f.font.pixelSize() <= 0;
        const qreal dpi = painter_.device()->logicalDpiY();
        const qreal size = map_.scale * (pointSized ? kRasterDpi / dpi : 1);
        painter_.save();
        painter_.translate(ToQt(baseline));
        painter_.scale(size, size);
        painter_.setFont(f.font);
        painter_.setPen(ink);
        painter_.drawText(QPointF(0, 0), string);
        painter_.restore();
        return;
    }

    // Giant glyphs: the reference font's outlines scaled to board px, then to the device,
    // flattened near the page only and cut at its clip border.
    QPainterPath outline;
    outline.addText(0, 0, f.font, string);
    const long double toDevice = static_cast<long double>(f.scale) * map_.scale;
    auto place = [&](const QPainterPath::Element& e) {
        return LPoint{baseline.x + e.x * toDevice, baseline.y + e.y * toDevice};
    };
    QPainterPath visible;
    visible.setFillRule(outline.fillRule());
    LPolygon contour;
    auto close = [&] {
        if (contour.size() >= 3) {
            const LPolygon cut = Clip(std::move(contour), page.clip);
            if (cut.size() >= 3) visible.addPolygon(ToQt(cut)), visible.closeSubpath();
        }
        contour.clear();
    };
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element& e = outline.elementAt(i);
        if (e.isMoveTo()) {
            close();
            contour.push_back(place(e));
        } else if (e.isLineTo()) {
            contour.push_back(place(e));
        } else if (e.isCurveTo() && i + 2 < outline.elementCount() && !contour.empty()) {
            Flatten(contour.back(), place(e), place(outline.elementAt(i + 1)), place(outline.elementAt(i + 2)),
                    page.clip, 0, contour);
            i += 2;
        }
    }
    close();
    if (!visible.isEmpty()) painter_.fillPath(visible, ink);
}

}  // namespace tessaly
