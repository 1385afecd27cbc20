// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/vector_surface.h"

#include <QFontInfo>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace tessaly {

namespace {

// The window's raster, which text is measured for.
constexpr qreal kRasterDpi = 96;

// Coordinates narrow to qreal here, at the hand-over to Qt; mapping and clipping before it work on
// TPointF.
QPointF ToQt(TPointF p) { return {static_cast<qreal>(p.x), static_cast<qreal>(p.y)}; }

QPolygonF ToQt(const TPolygonF& poly) {
    QPolygonF out;
    out.reserve(static_cast<qsizetype>(poly.size()));
    for (const TPointF& p : poly) out.append(ToQt(p));
    return out;
}

QRectF ToQt(const TBox& box) { return QRectF(ToQt(TPointF{box.left, box.top}), ToQt(TPointF{box.right, box.bottom})); }

// All in device units.
struct TPage {
    TBox visible;  // what the page shows, grown by the outline's reach
    TBox clip;  // where cut shapes end
    TBox safe;  // what may go out uncut
};

// Derived from the map on each call, nothing cached. A drawing method first tests its box against
// visible and skips it on a miss; what it then cuts or clamps ends at clip.
TPage PageOf(const TDeviceMap& map) {
    const TBox page{0, 0, map.pageWidth, map.pageHeight};
    return {page.Grown(kOutlineReach), page.Grown(kClipMargin), page.Grown(kSafeReach)};
}

// Board px to device units: with origin 10 and scale 2, x = 3 lands on 16. Fractions are kept, so
// half a board px or a font's ascent maps exactly like a whole coordinate.
TPointF Map(const TDeviceMap& map, long double x, long double y) {
    return {map.originX + x * map.scale, map.originY + y * map.scale};
}

}  // namespace

TVectorSurface::TVectorSurface(QPainter& painter, int width, int height, const TDeviceMap& map, const QFont& font,
                               QColor ink)
    : painter_(painter),
      width_(width),
      height_(height),
      map_(map),
      baseFont_(font),
      ink_(ink),
      brush_(Qt::white),
      metricsDevice_(1, 1, QImage::Format_RGB32) {
    outline_ = QPen(ink_);
    if (map.penWidth > 0) {
        outline_.setWidthF(map.penWidth);
    } else {
        outline_.setWidth(1);
        outline_.setCosmetic(true);
    }
    // Qt's default join is a bevel, which would cut off the corners of frames and polygons.
    outline_.setJoinStyle(Qt::MiterJoin);
    // From here on the painter's brush must equal brush_: SetBrushColor compares with brush_ alone
    // and leaves the painter untouched when they match.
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

// a is the top left corner and b the bottom right, in device units. The fill covers the whole box;
// the insets move only the outline.
void TVectorSurface::Box(TPointF a, TPointF b, long double insetX, long double insetY, bool framed) {
    const TPage page = PageOf(map_);
    if (page.visible.Misses({a.x, a.y, b.x, b.y})) return;
    const TPointF ca = page.clip.Clamp(a), cb = page.clip.Clamp(b);
    painter_.fillRect(ToQt(TBox{ca.x, ca.y, cb.x, cb.y}), brush_);
    if (!framed) return;
    // An outline edge moved to the clip border lies outside the page, as the raster leaves it out.
    const TPointF p = page.clip.Clamp({a.x + insetX, a.y + insetY});
    const TPointF q = page.clip.Clamp({b.x - insetX, b.y - insetY});
    // Without this the polygon would fill its inside a second time. The brush is put back
    // afterwards, as SetBrushColor relies on it.
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPolygon(ToQt(TPolygonF{p, {q.x, p.y}, q, {p.x, q.y}}));
    painter_.setBrush(brush_);
}

void TVectorSurface::Field(bool framed) {
    if (map_.area) {
        const TPointF a{map_.area->left(), map_.area->top()}, b{map_.area->right(), map_.area->bottom()};
        // Half the one-unit pen in from the area's edge.
        Box(a, b, std::min(0.5L, (b.x - a.x) / 2), std::min(0.5L, (b.y - a.y) / 2), framed);
        return;
    }
    // At scale 2 and origin 0, a board 100 px wide fills 0 to 200 and has its outline from 1 to
    // 199.
    Box(Map(map_, 0, 0), Map(map_, width_, height_), map_.scale / 2.0L, map_.scale / 2.0L, framed);
}

void TVectorSurface::Rectangle(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    // A box without width or height draws nothing at all, unlike in Ellipse, where it leaves a
    // line.
    if (left == right || top == bottom) return;
    // Half a board px in, where the raster's outline pixels are.
    Box(Map(map_, left, top), Map(map_, right, bottom), map_.scale / 2.0L, map_.scale / 2.0L, true);
}

void TVectorSurface::Ellipse(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const TPage page = PageOf(map_);
    const TPointF p = Map(map_, left, top), q = Map(map_, right, bottom);
    const TBox box{p.x, p.y, q.x, q.y};
    if (page.visible.Misses(box)) return;
    const long double a = (q.x - p.x) / 2, b = (q.y - p.y) / 2;
    // With both radii this small the ellipse goes out whole, even where it crosses the page's
    // edge; the coordinates stay moderate.
    if (a <= kDirectRadius && b <= kDirectRadius) {
        painter_.drawEllipse(ToQt(box));
        return;
    }
    const TPointF centre{(p.x + q.x) / 2, (p.y + q.y) / 2};
    // With left == right, a is 0, so both ends share one x and lie 2b apart in y, until the clamp
    // shortens the line.
    if (a == 0 || b == 0) {  // nothing but its outline: a line along one axis
        const TPointF from = page.clip.Clamp({centre.x - a, centre.y - b});
        const TPointF to = page.clip.Clamp({centre.x + a, centre.y + b});
        painter_.drawLine(ToQt(from), ToQt(to));
        return;
    }
    const TPolygonF region = EllipseInBox(centre, a, b, page.clip);
    if (!region.empty()) painter_.drawPolygon(ToQt(region));
}

// Takes vertices already in device units, by value, so that the clipped polygon can replace them.
void TVectorSurface::Shape(TPolygonF poly) {
    const TPage page = PageOf(map_);
    const TBox box = BoxOf(poly);
    if (page.visible.Misses(box)) return;
    if (!page.safe.Holds(box)) poly = ClipToBox(std::move(poly), page.clip);
    // Clipping may leave fewer than three vertices, which enclose nothing; a one- or two-point
    // polygon from a caller is dropped here too.
    if (poly.size() >= 3) painter_.drawPolygon(ToQt(poly));
}

void TVectorSurface::Polygon(const TPolygon& points) {
    // With no vertices there is no bounding box for Shape to test.
    if (points.empty()) return;
    TPolygonF poly;
    poly.reserve(points.size());
    for (const TPoint& point : points) poly.push_back(Map(map_, point.x, point.y));
    Shape(std::move(poly));
}

void TVectorSurface::FinePolygon(const TPolygonF& points) {
    if (points.empty()) return;
    TPolygonF poly;
    poly.reserve(points.size());
    for (const TPointF& point : points) poly.push_back(Map(map_, point.x, point.y));
    Shape(std::move(poly));
}

// Only forgets the measured font; Font() measures again at the next use, so several changes in a
// row cost one measurement.
void TVectorSurface::SetFontHeight(std::int64_t height) {
    if (font_ && height == fontHeight_) return;
    fontHeight_ = height;
    font_.reset();
}

// The reference holds until SetFontHeight drops the font. Measuring on metricsDevice_ rather than
// the painter's device keeps text sizes the same for each output format.
const TTextFont& TVectorSurface::Font() {
    if (font_) return *font_;
    font_ = MeasureFont(baseFont_, fontHeight_, &metricsDevice_);
    // The family the face resolved to, so that a file read elsewhere asks for the same face.
    font_->font.setFamily(QFontInfo(font_->font).family());
    return *font_;
}

std::int64_t TVectorSurface::TextWidth(const std::string& text) { return TextWidthOf(Font(), QString::fromUtf8(text)); }

// The font's height, whatever the text, so an empty string has a height too; it is the zero width
// that stops TextOut.
std::int64_t TVectorSurface::TextHeight(const std::string&) { return static_cast<std::int64_t>(Font().height); }

// x and y are the top left corner of the text's cell, in board px; the baseline lies the font's
// ascent below.
void TVectorSurface::TextOut(std::int64_t x, std::int64_t y, const std::string& text) {
    const TTextFont& f = Font();
    const std::int64_t w = TextWidth(text), h = TextHeight(text);
    if (w <= 0 || h <= 0) return;
    const TPage page = PageOf(map_);
    const TPointF p = Map(map_, x, y), q = Map(map_, x + w, y + h);
    if (page.visible.Misses({p.x, p.y, q.x, q.y})) return;
    const TPointF cp = page.clip.Clamp(p), cq = page.clip.Clamp(q);
    painter_.fillRect(ToQt(TBox{cp.x, cp.y, cq.x, cq.y}), brush_);

    const QString string = QString::fromUtf8(text);
    const TPointF baseline = Map(map_, x, static_cast<long double>(y) + f.ascent);
    if (f.drawGlyphs) {
        // A point-sized font takes the device's resolution; measured, it took the raster's.
        const bool pointSized = f.font.pixelSize() <= 0;
        const qreal dpi = painter_.device()->logicalDpiY();
        // A 12-point font measures 16 px at 96 dpi. On a 1200 dpi device Qt makes it 200 units,
        // and 200 × 96 / 1200 gives 16 again, which the map's scale then takes to device units.
        const qreal size = map_.scale * (pointSized ? kRasterDpi / dpi : 1);
        // The save also covers the pen: the shapes drawn later need outline_ and the unscaled
        // coordinates back.
        painter_.save();
        // Moved before scaling, since the baseline is already in device units; the text is then
        // drawn at the origin.
        painter_.translate(ToQt(baseline));
        painter_.scale(size, size);
        painter_.setFont(f.font);
        painter_.setPen(ink_);
        painter_.drawText(QPointF(0, 0), string);
        painter_.restore();
        return;
    }
    // Here the glyphs go out as filled paths cut to the clip box, enlarged by the font's own scale
    // times the map's. fillPath uses no pen, so they get no outline.
    const QPainterPath visible =
        GiantGlyphs(f, string, baseline, static_cast<long double>(f.scale) * map_.scale, page.clip);
    if (!visible.isEmpty()) painter_.fillPath(visible, ink_);
}

}  // namespace tessaly
