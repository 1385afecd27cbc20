// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <optional>

#include "drawing/surface.h"

namespace tessaly {

// Where board px land on the painter's device, in its units (px for SVG, pt for PDF):
// device = origin + px × scale. Nothing outside the page can be seen.
struct TDeviceMap {
    double scale = 1;  // device units per board px, > 0
    double originX = 0, originY = 0;
    double pageWidth = 0, pageHeight = 0;
    // Where the rectangle over the whole drawing area, ClearBoard's field, goes instead of
    // its mapped box: on paper whole board px only come near the area meant for it.
    std::optional<QRectF> area;
};

// A drawing surface over a painter on a vector device (QSvgGenerator, QPdfWriter): shapes
// go out as rectangles, ellipses, polygons and text, filled with the brush colour and
// outlined by a cosmetic pen one device unit wide. Text is measured as the window's raster
// measures it (application font, 96 dpi), and its cell is filled before the glyphs are
// drawn in the palette's WindowText colour. A rectangle's outline runs half a board px
// inside its box, where the raster's first and last rows and columns are; the field's
// frame, over a mapped area, just inside that area.
// Shapes wholly off the page are skipped, and huge ones are replaced by their part just
// beyond it, so the file only ever holds coordinates of about the page's size.
class TVectorSurface final : public TDrawingSurface {
public:
    // The painter stays active on its device for the surface's lifetime.
    TVectorSurface(QPainter& painter, int width, int height, const TDeviceMap& map);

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
    struct TTextFont {
        QFont font;  // as measured; its family resolved for the file
        QFontMetrics metrics;
        qreal scale;      // board px per px of font
        qreal ascent;     // board px
        qreal height;     // board px: ascent + descent
        bool drawGlyphs;  // false above the reference size: glyphs become clipped outlines
    };
    const TTextFont& Font();

    QPainter& painter_;
    int width_;
    int height_;
    TDeviceMap map_;
    QPen outline_;
    QColor brush_;
    QImage metricsDevice_;  // 96 dpi, as the window's raster
    std::int64_t fontHeight_ = 0;
    std::optional<TTextFont> font_;
};

}  // namespace tessaly
