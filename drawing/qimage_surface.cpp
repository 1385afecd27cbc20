// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/qimage_surface.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tessaly {

namespace {

// Shapes are handed to Qt as they are only while they stay this close to the raster;
// farther out its fixed-point rasterizer overflows or fills the wrong side.
constexpr long double kSafeReach = 4096;  // px
// Ellipses up to this semi-axis are exact and fast in Qt; larger ones become polygons.
constexpr long double kDirectRadius = 2048;  // px
// Clipped shapes end this far beyond the raster, so their cut edges and outlines there never show.
constexpr long double kClipMargin = 64;  // px
// How far a chord may stray from the arc or glyph curve it replaces.
constexpr long double kFlatness = 0.05;  // px
// Fonts up to this em size come from Qt as they are; above it text is measured on a
// reference font scaled up and its glyphs are filled as clipped outlines (QFont gives
// up at 65535 px, and large glyphs far off the raster overflow Qt's rasterizer).
constexpr int kReferenceEm = 4096;  // px

struct LPoint {
    long double x, y;
};
using LPolygon = std::vector<LPoint>;

struct LRect {
    long double left, top, right, bottom;

    bool Contains(LPoint p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    bool Misses(long double l, long double t, long double r, long double b) const {
        return r < left || l > right || b < top || t > bottom;
    }
};

// Sutherland–Hodgman against each side of an axis-aligned rectangle. Inside the rectangle
// the result has the same winding numbers as the input; edges it adds run along the border.
LPolygon ClipToRect(LPolygon poly, const LRect& rect) {
    auto clipSide = [&](auto inside, auto cross) {
        LPolygon out;
        out.reserve(poly.size() + 4);
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const LPoint& a = poly[i];
            const LPoint& b = poly[(i + 1) % poly.size()];
            const bool ina = inside(a), inb = inside(b);
            if (ina) out.push_back(a);
            if (ina != inb) out.push_back(cross(a, b));
        }
        poly = std::move(out);
    };
    auto atX = [](long double x) {
        return [x](LPoint a, LPoint b) { return LPoint{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    };
    auto atY = [](long double y) {
        return [y](LPoint a, LPoint b) { return LPoint{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    };
    clipSide([&](LPoint p) { return p.x >= rect.left; }, atX(rect.left));
    clipSide([&](LPoint p) { return p.x <= rect.right; }, atX(rect.right));
    clipSide([&](LPoint p) { return p.y >= rect.top; }, atY(rect.top));
    clipSide([&](LPoint p) { return p.y <= rect.bottom; }, atY(rect.bottom));
    return poly;
}

// The raster grown by margin px on every side.
LRect Around(int width, int height, long double margin) { return {-margin, -margin, width + margin, height + margin}; }

// A shape whose box misses the raster grown by this much cannot touch it, outline included.
constexpr long double kOutlineReach = 2;  // px

// An edge moved to just outside the raster, where nothing beyond it can show.
qreal JustOutside(std::int64_t edge, int extent) {
    return static_cast<qreal>(std::clamp<std::int64_t>(edge, -1, std::int64_t{extent} + 1));
}

QPolygonF ToQt(const LPolygon& poly) {
    QPolygonF out;
    out.reserve(static_cast<qsizetype>(poly.size()));
    for (const LPoint& p : poly) out.append(QPointF(static_cast<qreal>(p.x), static_cast<qreal>(p.y)));
    return out;
}

// Appends the cubic from p0 (already emitted) to p3 as chords. Pieces whose control
// hull misses the clip rectangle become a single chord: the area between chord and
// curve lies inside the hull, so nothing visible changes.
void FlattenCubic(LPoint p0, LPoint c1, LPoint c2, LPoint p3, const LRect& clip, int depth, LPolygon& out) {
    const long double l = std::min({p0.x, c1.x, c2.x, p3.x}), r = std::max({p0.x, c1.x, c2.x, p3.x});
    const long double t = std::min({p0.y, c1.y, c2.y, p3.y}), b = std::max({p0.y, c1.y, c2.y, p3.y});
    const long double dx = p3.x - p0.x, dy = p3.y - p0.y;
    const long double chord = std::hypot(dx, dy);
    auto offChord = [&](LPoint c) {
        if (chord == 0) return std::hypot(c.x - p0.x, c.y - p0.y);
        return std::fabs((c.x - p0.x) * dy - (c.y - p0.y) * dx) / chord;
    };
    if (depth >= 48 || clip.Misses(l, t, r, b) || std::max(offChord(c1), offChord(c2)) <= kFlatness) {
        out.push_back(p3);
        return;
    }
    auto mid = [](LPoint a, LPoint b) { return LPoint{(a.x + b.x) / 2, (a.y + b.y) / 2}; };
    const LPoint a = mid(p0, c1), m = mid(c1, c2), c = mid(c2, p3);
    const LPoint ab = mid(a, m), mc = mid(m, c), centre = mid(ab, mc);
    FlattenCubic(p0, a, ab, centre, clip, depth + 1, out);
    FlattenCubic(centre, mc, c, p3, clip, depth + 1, out);
}

}  // namespace

TQImageSurface::TQImageSurface(QImage& image)
    : image_(image),
      painter_(&image),
      width_(qRound(image.width() / image.devicePixelRatio())),
      height_(qRound(image.height() / image.devicePixelRatio())),
      brush_(Qt::white) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    outline_ = QPen(Qt::black);
    outline_.setWidth(1);
    outline_.setCosmetic(true);  // one device pixel at every device pixel ratio
    painter_.setPen(outline_);
    painter_.setBrush(brush_);
}

TQImageSurface::~TQImageSurface() = default;

int TQImageSurface::Width() const { return width_; }
int TQImageSurface::Height() const { return height_; }

void TQImageSurface::SetBrushColor(TColor color) {
    const QColor brush(color.r, color.g, color.b);
    if (brush == brush_) return;  // every tile sets the same colour; a brush change costs QPainter a state update
    brush_ = brush;
    painter_.setBrush(brush_);
}

void TQImageSurface::Rectangle(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (left == right || top == bottom) return;
    if (right <= 0 || bottom <= 0 || left >= width_ || top >= height_) return;
    // The box in whole device pixels. At a fractional ratio the raster's last device pixel
    // may lie partly past the surface's last logical pixel: a box reaching the surface's
    // edge covers it too, or the frame would sit one device pixel inside the field.
    const qreal ratio = image_.devicePixelRatio();
    auto device = [&](std::int64_t edge, int extent, int deviceExtent) {
        return edge == extent ? deviceExtent : qRound(JustOutside(edge, extent) * ratio);
    };
    const int l = device(left, width_, image_.width()), t = device(top, height_, image_.height());
    const int r = device(right, width_, image_.width()), b = device(bottom, height_, image_.height());
    // Whole device pixels divided by the ratio map back onto themselves, as Qt rounds fill edges.
    auto fill = [&](int x0, int y0, int x1, int y1, const QColor& colour) {
        painter_.fillRect(QRectF(x0 / ratio, y0 / ratio, (x1 - x0) / ratio, (y1 - y0) / ratio), colour);
    };
    fill(l, t, r, b, brush_);
    // The outline runs on the first and last device-pixel rows and columns inside the box.
    const QColor ink = outline_.color();
    if (left >= -1) fill(l, t, l + 1, b, ink);
    if (right <= width_ + 1) fill(r - 1, t, r, b, ink);
    if (top >= -1) fill(l, t, r, t + 1, ink);
    if (bottom <= height_ + 1) fill(l, b - 1, r, b, ink);
}

void TQImageSurface::Ellipse(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const LRect raster = Around(width_, height_, kOutlineReach);
    if (raster.Misses(left, top, right, bottom)) return;

    const long double a = (static_cast<long double>(right) - left) / 2;
    const long double b = (static_cast<long double>(bottom) - top) / 2;
    if (a <= kDirectRadius && b <= kDirectRadius) {
        painter_.drawEllipse(QRectF(static_cast<qreal>(left), static_cast<qreal>(top), static_cast<qreal>(right - left),
                                    static_cast<qreal>(bottom - top)));
        return;
    }

    // Far larger than the raster: draw the part inside a rectangle just beyond the raster,
    // as the polygon of the visible arcs and of the rectangle's corners inside the ellipse.
    const long double cx = (static_cast<long double>(left) + right) / 2;
    const long double cy = (static_cast<long double>(top) + bottom) / 2;
    const LRect clip = Around(width_, height_, kClipMargin);
    constexpr long double kTwoPi = 2 * std::numbers::pi_v<long double>;
    auto at = [&](long double theta) { return LPoint{cx + a * std::cos(theta), cy + b * std::sin(theta)}; };

    if (a == 0 || b == 0) {  // a flat ellipse is nothing but its outline: an axis-parallel line
        const long double x0 = std::max(cx - a, clip.left), x1 = std::min(cx + a, clip.right);
        const long double y0 = std::max(cy - b, clip.top), y1 = std::min(cy + b, clip.bottom);
        if (x0 <= x1 && y0 <= y1)
            painter_.drawLine(QPointF(static_cast<qreal>(x0), static_cast<qreal>(y0)),
                              QPointF(static_cast<qreal>(x1), static_cast<qreal>(y1)));
        return;
    }

    std::vector<long double> angles;
    auto addAngle = [&](long double theta) { angles.push_back(theta < 0 ? theta + kTwoPi : theta); };
    for (long double x : {clip.left, clip.right}) {
        const long double u = (x - cx) / a;
        if (std::fabs(u) <= 1) addAngle(std::acos(u)), addAngle(-std::acos(u));
    }
    for (long double y : {clip.top, clip.bottom}) {
        const long double v = (y - cy) / b;
        if (std::fabs(v) <= 1) addAngle(std::asin(v)), addAngle(std::numbers::pi_v<long double> - std::asin(v));
    }
    std::sort(angles.begin(), angles.end());

    // Chord step for a sagitta of kFlatness on the larger radius.
    const long double step = std::sqrt(8 * kFlatness / std::max(a, b));
    LPolygon region;
    auto addArc = [&](long double from, long double to) {
        const auto pieces = static_cast<long>(std::min<long double>(std::ceil((to - from) / step), 1 << 16));
        for (long k = 0; k <= pieces; ++k) region.push_back(at(from + (to - from) * k / std::max(pieces, 1L)));
    };
    if (angles.empty()) {
        if (clip.Contains(at(0))) addArc(0, kTwoPi);
    } else {
        for (std::size_t i = 0; i < angles.size(); ++i) {
            const long double from = angles[i];
            const long double to = i + 1 < angles.size() ? angles[i + 1] : angles[0] + kTwoPi;
            if (to > from && clip.Contains(at((from + to) / 2))) addArc(from, to);
        }
    }
    for (LPoint corner : {LPoint{clip.left, clip.top}, LPoint{clip.right, clip.top}, LPoint{clip.right, clip.bottom},
                          LPoint{clip.left, clip.bottom}}) {
        const long double u = (corner.x - cx) / a, v = (corner.y - cy) / b;
        if (u * u + v * v < 1) region.push_back(corner);
    }
    if (region.size() < 3) return;

    // The region is convex, so ordering its points by angle around their mean traces it.
    long double mx = 0, my = 0;
    for (const LPoint& p : region) mx += p.x, my += p.y;
    mx /= region.size(), my /= region.size();
    std::sort(region.begin(), region.end(), [&](LPoint p, LPoint q) {
        return std::atan2(p.y - my, p.x - mx) < std::atan2(q.y - my, q.x - mx);
    });
    for (LPoint& p : region) p = {std::clamp(p.x, clip.left, clip.right), std::clamp(p.y, clip.top, clip.bottom)};
    painter_.drawPolygon(ToQt(region));
}

void TQImageSurface::Polygon(const TPolygon& points) {
    if (points.empty()) return;
    std::int64_t l = points[0].x, r = l, t = points[0].y, b = t;
    for (const TPoint& p : points) l = std::min(l, p.x), r = std::max(r, p.x), t = std::min(t, p.y), b = std::max(b, p.y);
    const LRect raster = Around(width_, height_, kOutlineReach);
    if (raster.Misses(l, t, r, b)) return;

    const bool nearRaster = l >= -kSafeReach && t >= -kSafeReach && r <= width_ + kSafeReach && b <= height_ + kSafeReach;
    if (nearRaster) {
        // Whole-pixel vertices take Qt's integer polygon path, the fastest it has.
        QPolygon poly;
        poly.reserve(static_cast<qsizetype>(points.size()));
        for (const TPoint& p : points) poly.append(QPoint(static_cast<int>(p.x), static_cast<int>(p.y)));
        painter_.drawPolygon(poly);
        return;
    }
    LPolygon poly;
    poly.reserve(points.size());
    for (const TPoint& p : points) poly.push_back({static_cast<long double>(p.x), static_cast<long double>(p.y)});
    const LRect clip = Around(width_, height_, kClipMargin);
    poly = ClipToRect(std::move(poly), clip);
    if (poly.size() >= 3) painter_.drawPolygon(ToQt(poly));
}

void TQImageSurface::SetFontHeight(std::int64_t height) {
    if (font_ && height == fontHeight_) return;
    fontHeight_ = height;
    font_.reset();
    painterHasFont_ = false;
}

const TQImageSurface::TTextFont& TQImageSurface::Font() {
    if (font_) return *font_;
    QFont font = QGuiApplication::font();
    // The em size in px that the requested height asks for; 0 keeps the face's default size.
    long double em = 0;
    if (fontHeight_ < 0) {
        em = -static_cast<long double>(fontHeight_);
    } else if (fontHeight_ > 0) {
        QFont reference = font;
        reference.setPixelSize(kReferenceEm);
        const QFontMetricsF metrics(reference, &image_);
        em = static_cast<long double>(fontHeight_) * kReferenceEm / metrics.height();
    }
    if (em <= kReferenceEm) {
        if (em > 0) font.setPixelSize(std::max(1, static_cast<int>(std::llround(em))));
        const QFontMetrics metrics(font, &image_);
        font_ = TTextFont{font, metrics, 1, static_cast<qreal>(metrics.ascent()), static_cast<qreal>(metrics.height()),
                          true};
    } else {
        font.setPixelSize(kReferenceEm);
        const QFontMetrics metrics(font, &image_);
        const long double scale = em / kReferenceEm;
        font_ = TTextFont{font, metrics, static_cast<qreal>(scale), static_cast<qreal>(metrics.ascent() * scale),
                          static_cast<qreal>(std::llround(metrics.height() * scale)), false};
    }
    return *font_;
}

std::int64_t TQImageSurface::TextWidth(const std::string& text) {
    const TTextFont& f = Font();
    const int width = f.metrics.horizontalAdvance(QString::fromUtf8(text));
    return f.drawGlyphs ? width : std::llround(width * static_cast<long double>(f.scale));
}

std::int64_t TQImageSurface::TextHeight(const std::string&) { return static_cast<std::int64_t>(Font().height); }

void TQImageSurface::TextOut(std::int64_t x, std::int64_t y, const std::string& text) {
    const TTextFont& f = Font();
    const std::int64_t w = TextWidth(text), h = TextHeight(text);
    const LRect raster = Around(width_, height_, kOutlineReach);
    if (w <= 0 || h <= 0 || raster.Misses(x, y, x + w, y + h)) return;

    const qreal l = JustOutside(x, width_), t = JustOutside(y, height_);
    painter_.fillRect(QRectF(l, t, JustOutside(x + w, width_) - l, JustOutside(y + h, height_) - t), brush_);

    const QColor ink = QGuiApplication::palette().color(QPalette::WindowText);
    const QString string = QString::fromUtf8(text);
    if (f.drawGlyphs) {
        if (!painterHasFont_) painter_.setFont(f.font), painterHasFont_ = true;
        painter_.setPen(ink);
        painter_.drawText(QPointF(static_cast<qreal>(x), static_cast<qreal>(y) + f.ascent), string);
        painter_.setPen(outline_);
        return;
    }

    // Giant glyphs: the reference outline scaled up, flattened near the raster only, clipped.
    QPainterPath outline;
    outline.addText(0, 0, f.font, string);
    const long double scale = f.scale;
    const long double ox = static_cast<long double>(x), oy = static_cast<long double>(y) + f.ascent;
    auto place = [&](const QPainterPath::Element& e) { return LPoint{ox + e.x * scale, oy + e.y * scale}; };
    const LRect clip = Around(width_, height_, kClipMargin);
    QPainterPath visible;
    visible.setFillRule(outline.fillRule());
    LPolygon contour;
    auto closeContour = [&] {
        if (contour.size() >= 3) {
            const LPolygon clipped = ClipToRect(std::move(contour), clip);
            if (clipped.size() >= 3) visible.addPolygon(ToQt(clipped)), visible.closeSubpath();
        }
        contour.clear();
    };
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element& e = outline.elementAt(i);
        if (e.isMoveTo()) {
            closeContour();
            contour.push_back(place(e));
        } else if (e.isLineTo()) {
            contour.push_back(place(e));
        } else if (e.isCurveTo() && i + 2 < outline.elementCount() && !contour.empty()) {
            FlattenCubic(contour.back(), place(e), place(outline.elementAt(i + 1)), place(outline.elementAt(i + 2)), clip,
                         0, contour);
            i += 2;
        }
    }
    closeContour();
    if (visible.isEmpty()) return;
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.fillPath(visible, ink);
    painter_.restore();
}

}  // namespace tessaly
