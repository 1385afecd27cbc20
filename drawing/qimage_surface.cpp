// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/qimage_surface.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <type_traits>

namespace tessaly {

namespace {

TBox BoxOf(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
    return {static_cast<long double>(l), static_cast<long double>(t), static_cast<long double>(r),
            static_cast<long double>(b)};
}

// An edge moved to just outside the raster, where nothing beyond it can show.
qreal JustOutside(std::int64_t edge, int extent) {
    return static_cast<qreal>(std::clamp<std::int64_t>(edge, -1, std::int64_t{extent} + 1));
}

}  // namespace

TQImageSurface::TQImageSurface(QImage& image, const QFont& font, QColor ink)
    : TQImageSurface(image, image.height(), 0, font, ink) {}

TQImageSurface::TQImageSurface(QImage& strip, int fullHeight, int top, const QFont& font, QColor ink)
    : image_(strip),
      painter_(&strip),
      width_(qRound(strip.width() / strip.devicePixelRatio())),
      height_(qRound(fullHeight / strip.devicePixelRatio())),
      deviceHeight_(fullHeight),
      top_(top),
      ratio_(strip.devicePixelRatio()),
      baseFont_(font),
      ink_(ink),
      brush_(Qt::white) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    // Whole device rows, so that Qt rasterises every shape as on the whole picture.
    if (top_ != 0) painter_.translate(0, -top_ / ratio_);
    outline_ = QPen(ink_);
    outline_.setWidth(1);
    outline_.setCosmetic(true);  // one device pixel at every device pixel ratio
    painter_.setPen(outline_);
    painter_.setBrush(brush_);
}

TQImageSurface::~TQImageSurface() = default;

TBox TQImageSurface::VisibleDevice(long double margin) const {
    return TBox{0, 1.0L * top_, 1.0L * image_.width(), 1.0L * top_ + image_.height()}.Grown(margin);
}

TBox TQImageSurface::Visible(long double margin) const {
    const TBox d = VisibleDevice(0);
    return TBox{0, d.top / ratio_, 1.0L * width_, d.bottom / ratio_}.Grown(margin);
}

int TQImageSurface::Width() const { return width_; }
int TQImageSurface::Height() const { return height_; }

void TQImageSurface::SetBrushColor(TColor color) {
    const QColor brush(color.r, color.g, color.b);
    if (brush == brush_) return;  // every tile sets the same colour; a brush change costs QPainter a state update
    brush_ = brush;
    painter_.setBrush(brush_);
}

void TQImageSurface::DeviceBox(int l, int t, int r, int b, bool outlineLeft, bool outlineTop, bool outlineRight,
                               bool outlineBottom) {
    // Whole device pixels divided by the ratio map back onto themselves, as Qt rounds fill edges.
    auto fill = [&](int x0, int y0, int x1, int y1, const QColor& colour) {
        painter_.fillRect(QRectF(x0 / ratio_, y0 / ratio_, (x1 - x0) / ratio_, (y1 - y0) / ratio_), colour);
    };
    fill(l, t, r, b, brush_);
    if (outlineLeft) fill(l, t, l + 1, b, ink_);
    if (outlineRight) fill(r - 1, t, r, b, ink_);
    if (outlineTop) fill(l, t, r, t + 1, ink_);
    if (outlineBottom) fill(l, b - 1, r, b, ink_);
}

void TQImageSurface::Field(bool framed) {
    // The raster's own edge: at a fractional ratio its last device pixel may lie partly past
    // the last whole logical pixel.
    DeviceBox(0, 0, image_.width(), deviceHeight_, framed, framed, framed, framed);
}

void TQImageSurface::Rectangle(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (left == right || top == bottom) return;
    if (right <= 0 || bottom <= 0 || left >= width_ || top >= height_) return;
    // The box in whole device pixels; one reaching the surface's edge covers the raster's last pixel.
    auto device = [&](std::int64_t edge, int extent, int deviceExtent) {
        return edge == extent ? deviceExtent : qRound(JustOutside(edge, extent) * ratio_);
    };
    DeviceBox(device(left, width_, image_.width()), device(top, height_, deviceHeight_),
              device(right, width_, image_.width()), device(bottom, height_, deviceHeight_), left >= -1, top >= -1,
              right <= width_ + 1, bottom <= height_ + 1);
}

template <typename SpansAt>
void TQImageSurface::DrawRuns(const SpansAt& spansAt, long double top, long double bottom) {
    // Through double: long double's own conversion to an integer switches the x87 rounding mode.
    auto row = [&](long double y) {
        return static_cast<std::int64_t>(static_cast<double>(std::clamp<long double>(y, -2, deviceHeight_ + 2.0L)));
    };
    const TRowBand band{top_, std::int64_t{top_} + image_.height() - 1, image_.width()};
    const std::int64_t rows =
        std::min(row(std::ceil(bottom)), band.bottom) - std::max(row(std::floor(top)), band.top) + 1;
    std::int64_t& count = spansAt.Integral()                      ? rowCounts_.integer
                          : std::is_same_v<SpansAt, TEllipseRows> ? rowCounts_.longDouble
                                                                  : rowCounts_.inDouble;
    count += std::max<std::int64_t>(rows, 0);
    const QImage::Format format = image_.format();
    if ((format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied) &&
        image_.isDetached()) {
        // The raster engine paints straight into the image's memory, so runs may go there too,
        // far faster than a fill each. Opaque colours read the same in all three formats.
        const QRgb ink = ink_.rgb(), fill = brush_.rgb();
        uchar* const bits = image_.bits();
        const qsizetype stride = image_.bytesPerLine();
        ShapeRuns(spansAt, band, row(std::floor(top)), row(std::ceil(bottom)), [&](const TPixelRun& run) {
            auto* line = reinterpret_cast<QRgb*>(bits + (run.y - top_) * stride);
            std::fill(line + run.left, line + run.right + 1, run.outline ? ink : fill);
        });
        return;
    }
    ShapeRuns(spansAt, band, row(std::floor(top)), row(std::ceil(bottom)), [&](const TPixelRun& run) {
        const auto l = static_cast<qreal>(run.left), t = static_cast<qreal>(run.y);
        painter_.fillRect(QRectF(l / ratio_, t / ratio_, (static_cast<qreal>(run.right) + 1 - l) / ratio_, 1 / ratio_),
                          run.outline ? ink_ : brush_);
    });
}

void TQImageSurface::ConvexInDevicePixels(const TPolygonF& device) {
    const TBox box = tessaly::BoxOf(device);
    rows_.Reset(device);
    DrawRuns(rows_, box.top, box.bottom);
}

void TQImageSurface::Ellipse(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (Visible(kOutlineReach).Misses(BoxOf(left, top, right, bottom))) return;

    // Device px from here on.
    const long double ratio = ratio_;
    const long double a = (static_cast<long double>(right) - left) / 2 * ratio;
    const long double b = (static_cast<long double>(bottom) - top) / 2 * ratio;
    // Pixel runs at every size: faster than Qt's ellipses, and the same rule on both sides of
    // any size, where Qt's midpoint ellipse gives way to Béziers that stray from the circle.
    const TPointF c{(static_cast<long double>(left) + right) / 2 * ratio,
                    (static_cast<long double>(top) + bottom) / 2 * ratio};
    DrawRuns(TEllipseRows(c, a, b), c.y - b, c.y + b);
}

void TQImageSurface::Polygon(const TPolygon& points) {
    if (points.empty()) return;
    std::int64_t l = points[0].x, r = l, t = points[0].y, b = t;
    for (const TPoint& p : points)
        l = std::min(l, p.x), r = std::max(r, p.x), t = std::min(t, p.y), b = std::max(b, p.y);
    if (Visible(kOutlineReach).Misses(BoxOf(l, t, r, b))) return;

    // Convex shapes are drawn as pixel runs at every size: faster than Qt's polygon fill, exact
    // to the 1 px band and mirror-symmetric, which Qt's top-left fill rule is not.
    TPolygonF& device = device_;
    device.clear();
    for (const TPoint& p : points)
        device.push_back({static_cast<long double>(p.x) * ratio_, static_cast<long double>(p.y) * ratio_});
    if (IsConvex(device)) {
        ConvexInDevicePixels(device);
        return;
    }
    // Any other shape: its part just beyond the raster, which Qt fills by its own rules.
    TPolygonF poly = ClipToBox(device, VisibleDevice(kClipMargin));
    if (poly.size() < 3) return;
    QPolygonF q;
    for (const TPointF& p : poly) q.append(QPointF(static_cast<qreal>(p.x / ratio_), static_cast<qreal>(p.y / ratio_)));
    painter_.drawPolygon(q);
}

void TQImageSurface::FinePolygon(const TPolygonF& points) {
    if (points.size() < 3) return;
    if (Visible(kOutlineReach).Misses(tessaly::BoxOf(points))) return;
    TPolygonF& device = device_;
    device.clear();
    for (const TPointF& p : points) device.push_back({p.x * ratio_, p.y * ratio_});
    if (IsConvex(device)) {
        ConvexInDevicePixels(device);
        return;
    }
    TDrawingSurface::FinePolygon(points);
}

void TQImageSurface::GlyphsOn(QRect rows, QPointF at, const QString& text) {
    // Only the pixels within the strip are copied back, and a glyph's shade depends on its
    // coverage and the pixel beneath only.
    const int above = top_ - rows.top(), count = std::min(rows.bottom(), top_ + image_.height() - 1) - top_ + 1;
    if (count <= 0 || rows.width() <= 0) return;
    QImage copy(rows.width(), above + count, image_.format());
    // Qt answers a failed allocation with a null image, whose scan lines are null.
    if (copy.isNull()) throw std::bad_alloc();
    copy.setDevicePixelRatio(ratio_);
    copy.fill(brush_);
    const auto bytes = static_cast<std::size_t>(rows.width()) * 4;
    auto strip = [&](int y) { return image_.scanLine(y) + static_cast<std::ptrdiff_t>(rows.left()) * 4; };
    for (int y = 0; y < count; ++y) std::memcpy(copy.scanLine(above + y), strip(y), bytes);
    {
        QPainter painter(&copy);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.translate(-rows.left() / ratio_, -rows.top() / ratio_);
        painter.setPen(outline_);
        painter.setFont(Font().font);
        painter.drawText(at, text);
    }
    for (int y = 0; y < count; ++y) std::memcpy(strip(y), copy.constScanLine(above + y), bytes);
}

void TQImageSurface::SetFontHeight(std::int64_t height) {
    if (font_ && height == fontHeight_) return;
    fontHeight_ = height;
    font_.reset();
    measured_.reset();
    painterHasFont_ = false;
}

const TTextFont& TQImageSurface::Font() {
    if (!font_) font_ = MeasureFont(baseFont_, fontHeight_, &image_);
    return *font_;
}

std::int64_t TQImageSurface::TextWidth(const std::string& text) {
    // Every tile asks twice, and most ask for the same blank.
    if (!measured_ || measured_->first != text) measured_.emplace(text, TextWidthOf(Font(), QString::fromUtf8(text)));
    return measured_->second;
}

std::int64_t TQImageSurface::TextHeight(const std::string&) { return static_cast<std::int64_t>(Font().height); }

void TQImageSurface::TextOut(std::int64_t x, std::int64_t y, const std::string& text) {
    const TTextFont& f = Font();
    const std::int64_t w = TextWidth(text), h = TextHeight(text);
    if (w <= 0 || h <= 0 || Visible(kOutlineReach).Misses(BoxOf(x, y, x + w, y + h))) return;

    const qreal l = JustOutside(x, width_), t = JustOutside(y, height_);
    painter_.fillRect(QRectF(l, t, JustOutside(x + w, width_) - l, JustOutside(y + h, height_) - t), brush_);

    if (text.find_first_not_of(' ') == std::string::npos) return;  // the blank hints: a cell, no ink
    const QString string = QString::fromUtf8(text);
    if (f.drawGlyphs) {
        const QPointF at(static_cast<qreal>(x), static_cast<qreal>(y) + f.ascent);
        // Qt's glyphs cut by the raster's top edge can take other shades than uncut ones, so a
        // strip whose top cuts the text draws it on an image of its own: the cell grown by half
        // its height, held to the picture, whose own edges cut as on the whole raster.
        auto device = [&](std::int64_t v, std::int64_t most, bool up) {
            const qreal d = static_cast<qreal>(std::clamp<std::int64_t>(v, 0, most)) * ratio_;
            return static_cast<int>(up ? std::ceil(d) : std::floor(d));
        };
        const QRect rows(QPoint(device(x - h / 2, width_, false), device(y - h / 2, height_, false)),
                         QPoint(std::min(device(x + w + h / 2, width_, true), image_.width()) - 1,
                                std::min(device(y + h + h / 2, height_, true), deviceHeight_) - 1));
        if (rows.top() < top_ && rows.bottom() >= top_) {
            GlyphsOn(rows, at, string);
            return;
        }
        if (!painterHasFont_) painter_.setFont(f.font), painterHasFont_ = true;
        painter_.drawText(at, string);
        return;
    }
    const QPainterPath visible =
        GiantGlyphs(f, string, TPointF{static_cast<long double>(x), static_cast<long double>(y) + f.ascent}, f.scale,
                    Visible(kClipMargin));
    if (visible.isEmpty()) return;
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.fillPath(visible, ink_);
    painter_.restore();
}

}  // namespace tessaly
