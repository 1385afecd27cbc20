// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QPen>
#include <QImage>
#include <QPainter>
#include <optional>

#include "drawing/surface.h"

namespace tessaly {

// A drawing surface over a QImage, painted with QPainter without antialiasing so that
// outlines stay one crisp pixel. Coordinates are the image's device-independent pixels.
// Shapes far larger than the raster, or far away from it, never reach Qt as they are
// (its raster engine overflows or misfills there): they are skipped when wholly
// outside, and otherwise replaced by their exact visible part, clipped just beyond the edges.
// A painter stays open on the image for the surface's lifetime.
class TQImageSurface final : public TDrawingSurface {
public:
    explicit TQImageSurface(QImage& image);
    ~TQImageSurface() override;
    TQImageSurface(const TQImageSurface&) = delete;
    TQImageSurface& operator=(const TQImageSurface&) = delete;

    int Width() const override;
    int Height() const override;
    void SetBrushColor(TColor color) override;
    void Rectangle(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) override;
    void Ellipse(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) override;
    void Polygon(const TPolygon& points) override;
    void SetFontHeight(std::int64_t height) override;
    std::int64_t TextWidth(const std::string& text) override;
    std::int64_t TextHeight(const std::string& text) override;
    void TextOut(std::int64_t x, std::int64_t y, const std::string& text) override;

private:
    // The font for the current height, built when text is first measured or drawn.
    struct TTextFont {
        QFont font;
        QFontMetrics metrics;
        qreal scale;      // cell metrics of font × scale give the requested size
        qreal ascent;     // px, already scaled
        qreal height;     // px, already scaled: ascent + descent
        bool drawGlyphs;  // false above the reference size: glyphs are then filled from scaled outlines
    };
    const TTextFont& Font();

    QImage& image_;
    QPainter painter_;
    int width_;
    int height_;
    QPen outline_;
    QColor brush_;
    std::int64_t fontHeight_ = 0;
    bool painterHasFont_ = false;
    std::optional<TTextFont> font_;
};

}  // namespace tessaly
