// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <optional>
#include <string>
#include <utility>

#include "drawing/surface.h"
#include "drawing/text_font.h"

namespace tessaly {

// A drawing surface over a QImage, painted with QPainter without antialiasing so that
// outlines stay one crisp pixel. Coordinates are the image's device-independent pixels.
// Shapes wholly off the raster are skipped. Ellipses and convex polygons of every size are
// drawn as rows of device pixels sampled at their centres, with Qt's convention that a
// pixel's centre sits on its whole coordinate (see ShapeRuns); only other polygons and text
// go to QPainter, huge ones cut to their part just beyond the raster first.
// Text is drawn in `font`'s face and in `ink`, which also inks every outline.
// A painter stays open on the image for the surface's lifetime. Memory that a drawing call
// cannot get is std::bad_alloc, never a null image drawn on.
//
// A strip surface holds rows top.. of a taller raster of fullHeight device px: it draws each
// of its pixels exactly as the surface over the whole raster would, so that a picture too large
// for memory can be drawn and written a strip at a time.
// Rows of pixel runs drawn so far, by how their lines were decided.
struct TRowCounts {
    std::int64_t integer = 0;  // exactly, in integers
    std::int64_t inDouble = 0;  // polygons off the whole pixels or beyond kWholeReach
    std::int64_t longDouble = 0;  // ellipses off the half pixels or beyond kWholeAxes

    friend bool operator==(const TRowCounts&, const TRowCounts&) = default;
};

class TQImageSurface final : public TDrawingSurface {
public:
    explicit TQImageSurface(QImage& image, const QFont& font = QGuiApplication::font(), QColor ink = Qt::black);
    TQImageSurface(QImage& strip, int fullHeight, int top, const QFont& font, QColor ink);
    ~TQImageSurface() override;
    TQImageSurface(const TQImageSurface&) = delete;
    TQImageSurface& operator=(const TQImageSurface&) = delete;

    int Width() const override;
    int Height() const override;
    void SetBrushColor(TColor color) override;
    void Field(bool framed) override;
    void Rectangle(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) override;
    void Ellipse(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) override;
    void Polygon(const TPolygon& points) override;
    void FinePolygon(const TPolygonF& points) override;
    void SetFontHeight(std::int64_t height) override;
    std::int64_t TextWidth(const std::string& text) override;
    std::int64_t TextHeight(const std::string& text) override;
    void TextOut(std::int64_t x, std::int64_t y, const std::string& text) override;
    const TRowCounts& RowCounts() const { return rowCounts_; }

private:
    const TTextFont& Font();
    // Fills whole device pixels [l, r) × [t, b), with the outline on the sides asked for.
    void DeviceBox(int l, int t, int r, int b, bool outlineLeft, bool outlineTop, bool outlineRight,
                   bool outlineBottom);
    template <typename SpansAt>
    void DrawRuns(const SpansAt& spansAt, long double top, long double bottom);
    void ConvexInDevicePixels(const TPolygonF& device);
    // Glyphs drawn on an image of their own over these device pixels of the picture, then copied in.
    void GlyphsOn(QRect pixels, QPointF at, const QString& text);
    // The part of the picture this surface holds, grown by margin: px, then device px.
    TBox Visible(long double margin) const;
    TBox VisibleDevice(long double margin) const;

    QImage& image_;
    QPainter painter_;
    int width_;
    int height_;
    int deviceHeight_;  // of the whole picture
    int top_;  // the first device row the image holds
    qreal ratio_;
    QFont baseFont_;
    QColor ink_;
    QPen outline_;
    QColor brush_;
    std::int64_t fontHeight_ = 0;
    bool painterHasFont_ = false;
    std::optional<TTextFont> font_;
    std::optional<std::pair<std::string, std::int64_t>> measured_;  // the last text measured, px wide
    TPolygonF device_;  // each shape's corners in device px, in the last one's memory
    TConvexRows rows_;
    TRowCounts rowCounts_;
};

}  // namespace tessaly
