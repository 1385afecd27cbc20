// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <optional>

#include "drawing/surface.h"
#include "drawing/text_font.h"

namespace tessaly {

// Where board px land on the painter's device, in its units (px for SVG, pt for PDF):
// device = origin + px × scale. Nothing outside the page can be seen.
struct TDeviceMap {
    double scale = 1;  // device units per board px, > 0
    double originX = 0, originY = 0;
    double pageWidth = 0, pageHeight = 0;
    // Where ClearBoard's field goes instead of the mapped drawing area: on paper whole board
    // px only come near the area meant for it.
    std::optional<QRectF> area;
    double penWidth = 0;  // device units of the outlines, scaling with the painter; 0: cosmetic, one unit
};

// A drawing surface over a painter on a vector device (QSvgGenerator, QPdfWriter): shapes
// go out as rectangles, ellipses, polygons and text, filled with the brush colour and
// outlined by a cosmetic pen one device unit wide in `ink`. Text is measured as the window's
// raster measures it (`font`'s face at 96 dpi), and its cell is filled before the glyphs are
// drawn in `ink`. A rectangle's outline runs half a board px inside its box, where the
// raster's first and last rows and columns are; the field's frame, over a mapped area,
// just inside that area. Fine polygons keep their sub-pixel vertices.
// Shapes wholly off the page are skipped, and huge ones are replaced by their part just
// beyond it, so the file only ever holds coordinates of about the page's size.
class TVectorSurface final : public TDrawingSurface {
public:
    // The painter stays active on its device for the surface's lifetime.
    TVectorSurface(QPainter& painter, int width, int height, const TDeviceMap& map,
                   const QFont& font = QGuiApplication::font(), QColor ink = Qt::black);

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

private:
    const TTextFont& Font();
    void Box(TPointF a, TPointF b, long double insetX, long double insetY, bool framed);
    void Shape(TPolygonF device);

    QPainter& painter_;
    int width_;
    int height_;
    TDeviceMap map_;
    QFont baseFont_;
    QColor ink_;
    QPen outline_;
    QColor brush_;
    QImage metricsDevice_;  // 96 dpi, as the window's raster
    std::int64_t fontHeight_ = 0;
    std::optional<TTextFont> font_;
};

}  // namespace tessaly
